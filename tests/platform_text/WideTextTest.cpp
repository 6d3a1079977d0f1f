#include "platform/text/WideText.h"

#include <gtest/gtest.h>

using platform::fromDisplayQString;
using platform::fromQString;
using platform::toDisplayQString;
using platform::toNarrow;
using platform::toQString;
using platform::toWide;

namespace {

TEST(WideText, ConversionsAndRoundTrips) {
    const struct {
        const char* name;
        std::string narrow;
        std::u16string wide;
    } cases[] = {
        {"Ascii", "abc.001", u"abc.001"},
        {"Utf8", "caf\xc3\xa9 \xe6\x97\xa5", u"caf\u00e9 \u65e5"},
        {"Astral", "\xf0\x9f\x98\x80", u"\U0001F600"},
        {"Latin1Byte", "caf\xe9", u"caf\xdce9"},
        {"TruncatedSequence", "a\xe6\x97", u"a\xdce6\xdc97"},
        {"Overlong", "\xc0\xaf", u"\xdcc0\xdcaf"},
        // Overlong three- and four-byte forms of "/" and of the last code point each form is
        // too long for: every byte stays an escape, none is read as a character.
        {"OverlongThreeByteSlash", "a\xe0\x80\xafz", u"a\xdce0\xdc80\xdcafz"},
        {"OverlongFourByteSlash", "a\xf0\x80\x80\xafz", u"a\xdcf0\xdc80\xdc80\xdcafz"},
        {"OverlongThreeByteLimit", "\xe0\x9f\xbf", u"\xdce0\xdc9f\xdcbf"},
        {"OverlongFourByteLimit", "\xf0\x8f\xbf\xbf", u"\xdcf0\xdc8f\xdcbf\xdcbf"},
        {"ShortestThreeAndFourByte", "\xe0\xa0\x80\xf0\x90\x80\x80", u"\u0800\U00010000"},
        {"EncodedSurrogate", "\xed\xa0\x80", u"\xdced\xdca0\xdc80"},
        {"ShiftJis", "\x83\x65\x83\x58\x83\x67", u"\xdc83\x65\xdc83\x58\xdc83\x67"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toWide(c.narrow), c.wide);
        EXPECT_EQ(toNarrow(c.wide), c.narrow);
        EXPECT_EQ(fromQString(toQString(c.narrow)), c.narrow);
    }
}

// The one form every control shows a name in: undecodable bytes and controls as "\xHH", format
// characters as "\u{XXXX}", and a backslash only where it would read as such an escape; every
// shown text gives its bytes back.
TEST(WideText, DisplayTextEscapesWhatCannotBeSeenAndGivesItBack) {
    const struct {
        const char* name;
        std::string narrow;
        QString shown;
    } cases[] = {
        {"Utf8", "caf\xc3\xa9", QString::fromUtf8("caf\xc3\xa9")},
        {"Latin1Byte", "caf\xe9.001", QStringLiteral("caf\\xE9.001")},
        {"Truncated", "\xe6\x97", QStringLiteral("\\xE6\\x97")},
        // U+1F480 and U+1F4A9: their low surrogates are U+DC80 and U+DCA9, the values of escapes.
        {"AstralLowSurrogateLikeEscape", "\xf0\x9f\x92\x80\xf0\x9f\x92\xa9",
         QString::fromUtf8("\xf0\x9f\x92\x80\xf0\x9f\x92\xa9")},
        {"ByteOrderMark",
         "\xef\xbb\xbf"
         "a",
         QStringLiteral("\\u{FEFF}a")},
        {"LineBreakTabEscapeDelete", "a\nb\tc\x1b[31m\x7f",
         QStringLiteral("a\\x0Ab\\x09c\\x1B[31m\\x7F")},
        {"C1ControlAsItsTwoBytes", "x\xc2\x85y\xc2\xa0", QString::fromUtf8("x\\xC2\\x85y\xc2\xa0")},
        {"BidiOverride", "abc\xe2\x80\xaegpj.exe", QStringLiteral("abc\\u{202E}gpj.exe")},
        {"ZeroWidthJoinerInAnAstralRun", "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9",
         QString::fromUtf8("\xf0\x9f\x91\xa8\\u{200D}\xf0\x9f\x91\xa9")},
        {"AstralTagCharacter", "\xf3\xa0\x81\x81", QStringLiteral("\\u{E0041}")},
        {"BackslashThatReadsAsACodeEscape", "\\u{41}\\u{10FFFF}",
         QStringLiteral("\\x5Cu{41}\\x5Cu{10FFFF}")},
        {"BackslashBeforeNoCodeEscape", "\\u{}\\u{1234567}\\U{41}",
         QStringLiteral("\\u{}\\u{1234567}\\U{41}")},
        {"BackslashAlone", "a\\b\\", QStringLiteral("a\\b\\")},
        {"BackslashBeforeShortOrNonHex", "\\x4\\xG1\\y41", QStringLiteral("\\x4\\xG1\\y41")},
        {"BackslashThatReadsAsAnEscape", "caf\\xE9", QStringLiteral("caf\\x5CxE9")},
        {"UpperCaseX", "\\X41", QStringLiteral("\\x5CX41")},
        {"EscapedByteThenBackslash", "\xe9\\", QStringLiteral("\\xE9\\")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toDisplayQString(c.narrow), c.shown);
        EXPECT_EQ(fromDisplayQString(c.shown), c.narrow);
    }
}

TEST(WideText, TypedEscapesAreBytesAndOtherTextIsUtf8) {
    EXPECT_EQ(fromDisplayQString(QStringLiteral("caf\\xe9 dir")), "caf\xe9 dir");
    EXPECT_EQ(fromDisplayQString(QStringLiteral("\\x41\\x")), "A\\x");
    EXPECT_EQ(fromDisplayQString(QString::fromUtf8("\xe6\x97\xa5")), "\xe6\x97\xa5");
    EXPECT_EQ(fromDisplayQString(toQString("caf\xe9")), "caf\xe9") << "escape units as ever";
    EXPECT_EQ(fromDisplayQString(QStringLiteral("\\u{202e}\\u{41}\\u{1F600}")),
              "\xe2\x80\xae"
              "A\xf0\x9f\x98\x80");
    EXPECT_EQ(fromDisplayQString(QStringLiteral("\\u{D800}\\u{110000}\\u{}\\u{41")),
              "\\u{D800}\\u{110000}\\u{}\\u{41")
        << "no character: the text it is";
}

// No length converts to less: a path longer than PATH_MAX, and astral characters past what a
// 260-unit buffer would hold, come through whole.
TEST(WideText, LongTextsConvertWhole) {
    const std::string deep = "/" + std::string(5000, 'd');
    EXPECT_EQ(toNarrow(toWide(deep)), deep);
    std::string astral;
    for (int i = 0; i < 130; ++i)
        astral += "\xf0\x9f\x98\x80";
    EXPECT_EQ(toWide(astral).size(), 260u);
    EXPECT_EQ(toNarrow(toWide(astral)), astral);
}

} // namespace
