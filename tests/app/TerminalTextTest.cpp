#include "app/core/TerminalText.h"

#include <gtest/gtest.h>

namespace {

TEST(TerminalText, ControlsAndInvalidBytesAreEscaped) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string shown;
    };
    // The row with a NUL gives its length, 13, because a plain literal would end at that byte.
    // Some literals are split in two because a hex escape takes in every hex digit that follows:
    // "\x9b" directly before "31m" would be read as one longer number.
    const Case cases[] = {
        {"plain", "abc.001 --> abc001.hgl", "abc.001 --> abc001.hgl"},
        {"valid UTF-8 of every length", "caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x98\x80",
         "caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x98\x80"},
        {"C0 controls, tab and line feed", std::string("a\x1b]0;t\x07\tb\nc\0d", 13),
         "a\\x1B]0;t\\x07\\x09b\\x0Ac\\x00d"},
        {"DEL", "x\x7f", "x\\x7F"},
        {"C1 controls as UTF-8",
         "\xc2\x9b"
         "31m\xc2\x85\xc2\xa0",
         "\\xC2\\x9B31m\\xC2\\x85\xc2\xa0"},
        {"a Latin-1 byte", "caf\xe9", "caf\\xE9"},
        {"truncated sequence", "\xe6\x97", "\\xE6\\x97"},
        {"overlong slash", "\xc0\xaf", "\\xC0\\xAF"},
        {"surrogate", "\xed\xa0\x80", "\\xED\\xA0\\x80"},
        {"above U+10FFFF", "\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        {"a backslash that reads as no escape stays", "a\\b \\x1 \\xG0 \\u001B \\",
         "a\\b \\x1 \\xG0 \\u001B \\"},
        {"a backslash that reads as an escape", "a\\x1Bb", "a\\x5Cx1Bb"},
        {"the four characters and a real ESC differ", "\\x1B\x1b", "\\x5Cx1B\\x1B"},
        {"either case of x and of the digits", "\\Xff\\xaB", "\\x5CXff\\x5CxaB"},
        {"a backslash before an escaped byte", "\\\x1b", "\\\\x1B"},
        {"bidi override and isolates", "abc\xe2\x80\xaegpj.exe \xe2\x81\xa6x\xe2\x81\xa9",
         "abc\\u{202E}gpj.exe \\u{2066}x\\u{2069}"},
        {"zero-width characters and the byte order mark",
         "a\xe2\x80\x8b\xe2\x80\x8d\xe2\x80\x8f"
         "b\xef\xbb\xbf",
         "a\\u{200B}\\u{200D}\\u{200F}b\\u{FEFF}"},
        {"soft hyphen and a tag character", "x\xc2\xady\xf3\xa0\x81\x81", "x\\u{00AD}y\\u{E0041}"},
        {"neighbours of format characters stay", "\xe2\x80\x8a\xe2\x80\x90\xe2\x80\xaf",
         "\xe2\x80\x8a\xe2\x80\x90\xe2\x80\xaf"},
        {"a backslash that reads as a code escape", "\\u{202E} \\u{1} \\u{10FFFF}",
         "\\x5Cu{202E} \\x5Cu{1} \\x5Cu{10FFFF}"},
        {"a backslash that reads as no code escape stays",
         "\\u{} \\u{1234567} \\u{12 \\U{41} \\u41", "\\u{} \\u{1234567} \\u{12 \\U{41} \\u41"},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, where the raw bytes would be hard to recognise.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(extora::terminalText(c.bytes), c.shown);
    }
}

} // namespace
