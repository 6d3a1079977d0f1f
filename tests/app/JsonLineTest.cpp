#include "app/core/JsonLine.h"

#include <gtest/gtest.h>

namespace {

// A name field as a reader sees it: escapes that keep the line printable ASCII, and the exact
// bytes in padded base64 beside any name that is not valid UTF-8.
TEST(JsonLine, NamesAreAsciiAndLossless) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string json;
    };
    const Case cases[] = {
        {"plain", "abc.001", R"({"n":"abc.001"})"},
        {"quote and backslash", "a\"b\\c", R"({"n":"a\"b\\c"})"},
        {"controls and DEL", std::string("a\n\t\0\x1b\x7f", 6),
         R"({"n":"a\u000a\u0009\u0000\u001b\u007f"})"},
        {"two, three and four bytes", "\xc3\xa9\xe6\x97\xa5\xf0\x9f\x98\x80",
         R"({"n":"\u00e9\u65e5\ud83d\ude00"})"},
        {"a format character", "\xe2\x80\xae", R"({"n":"\u202e"})"},
        // Base64 of each length modulo three: two, one and no "=".
        {"one stray byte", "\xff", R"({"n":"\ufffd","n_bytes":"/w=="})"},
        {"two bytes, one stray", "a\xe9", R"({"n":"a\ufffd","n_bytes":"Yek="})"},
        {"three bytes, one stray", "ab\x80", R"({"n":"ab\ufffd","n_bytes":"YWKA"})"},
        {"a surrogate's bytes", "\xed\xa0\x80", R"({"n":"\ufffd\ufffd\ufffd","n_bytes":"7aCA"})"},
        {"empty", "", R"({"n":""})"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(extora::JsonLine().bytes("n", c.bytes).text(), c.json) << c.name;
}

TEST(JsonLine, FieldsFollowInTheirOrder) {
    EXPECT_EQ(extora::JsonLine()
                  .number("n", 18446744073709551615u)
                  .null("new_name")
                  .boolean("failed", true)
                  .boolean("kept", false)
                  .text(),
              R"({"n":18446744073709551615,"new_name":null,"failed":true,"kept":false})");
    EXPECT_EQ(extora::JsonLine().text(), "{}");
}

} // namespace
