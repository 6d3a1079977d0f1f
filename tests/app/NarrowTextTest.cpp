#include "app/window/NarrowText.h"

#include "app/core/TerminalText.h"

#include <gtest/gtest.h>

namespace {

using extora::NarrowText;

TEST(NarrowText, EditTextKeepsEveryByte) {
    const std::string cases[] = {
        "",
        "/home/user/abc.001",
        "/home/\xe6\x97\xa5\xe6\x9c\xac/caf\xc3\xa9",      // valid UTF-8
        "caf\xe9.001",                                     // Latin-1
        "\x82\xa0\x82\xa2.txt",                            // Shift-JIS
        "\xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80 \xe6\x97", // overlong, surrogate, too large, cut
        "\xf0\x9f\x98\x80 emoji",
        std::string("nul\0inside", 10),
        "\xef\xbb\xbf"
        "bom.txt",                          // a byte-order mark leading the name
        "\xff\xef\xbb\xbf\xef\xbb\xbf.txt", // byte-order marks after an undecodable byte
        "back\\slash \\x41 \\xe9\\",        // backslashes, two that read as escapes
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(NarrowText::toBytes(NarrowText::toEditText(bytes)), bytes);
    }
    EXPECT_EQ(NarrowText::toEditText("caf\xc3\xa9"), QString::fromUtf8("caf\xc3\xa9"));
    EXPECT_EQ(NarrowText::toEditText("\xef\xbb\xbf"), QStringLiteral("\\u{FEFF}"));
}

// Overlong three- and four-byte forms (of "/" and of the last code point each form is too long
// for) are no characters: each byte shows as its own "\xHH", as in every other control, and comes
// back unchanged.
TEST(NarrowText, OverlongFormsStayRawBytes) {
    const auto escapes = [](std::initializer_list<char16_t> bytes) {
        QString text;
        for (const char16_t b : bytes)
            text += QStringLiteral("\\x") + QString::number(b, 16).toUpper();
        return text;
    };
    const struct {
        const char* name;
        std::string bytes;
        QString editText;
    } cases[] = {
        {"three-byte slash", "\xe0\x80\xaf", escapes({0xe0, 0x80, 0xaf})},
        {"four-byte slash", "\xf0\x80\x80\xaf", escapes({0xf0, 0x80, 0x80, 0xaf})},
        {"three-byte limit", "\xe0\x9f\xbf", escapes({0xe0, 0x9f, 0xbf})},
        {"four-byte limit", "\xf0\x8f\xbf\xbf", escapes({0xf0, 0x8f, 0xbf, 0xbf})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "a" + c.bytes + "b";
        const QString editText = NarrowText::toEditText(name);
        EXPECT_EQ(editText, u'a' + c.editText + u'b');
        EXPECT_EQ(NarrowText::toBytes(editText), name);
    }
}

TEST(NarrowText, EditTextIsTheDisplayTextAndATypedEscapeIsItsByte) {
    EXPECT_EQ(NarrowText::toEditText("/tmp/caf\xe9 dir"), QStringLiteral("/tmp/caf\\xE9 dir"));
    EXPECT_EQ(NarrowText::toEditText("/tmp/caf\xe9 dir"),
              NarrowText::toDisplayText("/tmp/caf\xe9 dir"));
    EXPECT_EQ(NarrowText::toBytes(QStringLiteral("/tmp/\\xe9/\\x5CxE9")), "/tmp/\xe9/\\xE9");
}

TEST(NarrowText, DisplayTextEscapesUndecodableBytes) {
    EXPECT_EQ(NarrowText::toDisplayText("  1 caf\xe9.001 --> caf\xe9"
                                        "001.hgl"),
              QStringLiteral("  1 caf\\xE9.001 --> caf\\xE9001.hgl"));
    EXPECT_EQ(NarrowText::toDisplayText("\xe6\x97\xa5.txt"), QString::fromUtf8("\xe6\x97\xa5.txt"));
    EXPECT_EQ(NarrowText::toDisplayText("\xe6\x97"), QStringLiteral("\\xE6\\x97"));
}

// A name shows in the window as on a terminal: the same escapes for the same bytes, so a line
// the window shows and the line `extora -v` prints agree, and neither lets a name reorder,
// hide or break what is shown.
TEST(NarrowText, TheWindowShowsNamesAsATerminalDoes) {
    const struct {
        const char* name;
        std::string bytes;
        const char* shown;
    } cases[] = {
        {"plain and UTF-8", "caf\xc3\xa9.001", "caf\xc3\xa9.001"},
        {"a line break hides nothing", "a.001\nb --> x", "a.001\\x0Ab --> x"},
        {"tab, ESC, DEL", "\t\x1b]0;t\x07\x7f", "\\x09\\x1B]0;t\\x07\\x7F"},
        {"C1 control",
         "\xc2\x9b"
         "31m",
         "\\xC2\\x9B31m"},
        {"right-to-left override",
         "invoice\xe2\x80\xae"
         "fdp.exe",
         "invoice\\u{202E}fdp.exe"},
        {"isolates",
         "\xe2\x81\xa6"
         "a\xe2\x81\xa9",
         "\\u{2066}a\\u{2069}"},
        {"zero-width space and mark",
         "a\xe2\x80\x8b"
         "b\xe2\x80\x8e",
         "a\\u{200B}b\\u{200E}"},
        {"byte order mark",
         "\xef\xbb\xbf"
         "bom",
         "\\u{FEFF}bom"},
        {"undecodable byte", "caf\xe9", "caf\\xE9"},
        {"backslashes that read as escapes", "\\x41 \\u{41}", "\\x5Cx41 \\x5Cu{41}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(extora::terminalText(c.bytes), c.shown);
        const QString display = NarrowText::toDisplayText(c.bytes);
        EXPECT_EQ(display, QString::fromUtf8(c.shown));
        EXPECT_EQ(NarrowText::toBytes(display), c.bytes);
    }
}

// Every character, alone, is escaped or left alike by both: the terminal's own table of format
// characters agrees with the Unicode data of the Qt the window uses.
TEST(NarrowText, TerminalAndWindowAgreeOnEveryCharacter) {
    int disagreements = 0;
    for (char32_t code = 0; code <= 0x10FFFF; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        const std::string bytes = QString::fromUcs4(&code, 1).toStdString();
        const QString display = NarrowText::toDisplayText(bytes);
        if (display.toStdString() != extora::terminalText(bytes) && ++disagreements <= 5)
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(code) << ": "
                          << display.toStdString() << " in the window, "
                          << extora::terminalText(bytes) << " on a terminal";
    }
    EXPECT_EQ(disagreements, 0);
}

} // namespace
