#include "app/window/NarrowText.h"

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
    EXPECT_EQ(NarrowText::toEditText("\xef\xbb\xbf"), QString(QChar(0xFEFF)));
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
    EXPECT_EQ(NarrowText::toDisplayText("\xef\xbb\xbf"
                                        "a"),
              QString(QChar(0xFEFF)) + u'a');
}

} // namespace
