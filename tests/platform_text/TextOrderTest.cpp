/*
 * Checks two ways of ordering text: a locale-aware comparison of byte strings, and sort keys that
 * rank the numbers inside names by value.
 */
#include "platform/text/TextOrder.h"

#include "platform/text/WideText.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(TextOrder, LstrcmpAFollowsTheLocaleNotTheBytes) {
    const struct {
        const char* name;
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"LowerBeforeUpperOfSameLetter", "a", "A", -1},
        {"CaseAfterLetters", "A", "b", -1},
        {"Equal", "abc", "abc", 0},
        {"SizeTextsRightAligned", "       1KB", "    1025KB", -1},
        {"DateTexts", "1999/12/31 23:59", "2001/03/05 14:07", -1},
        {"AccentAfterPlain", "e", "\xc3\xa9", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The result must be exactly -1, 0 or 1, and swapping the arguments must negate it.
        EXPECT_EQ(lstrcmpA(c.a, c.b), c.sign);
        EXPECT_EQ(lstrcmpA(c.b, c.a), -c.sign);
    }
}

TEST(TextOrder, NaturalKeysSortNumbersByValueAndIgnoreCase) {
    const std::vector<std::string> expected = {"file1", "file2", "File3", "file10", "file20b"};
    // Starts in reverse order; a plain byte sort would put "File3" first and "file10" before
    // "file2".
    std::vector<std::string> names = {"file20b", "file10", "File3", "file2", "file1"};
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return platform::naturalSortKey(platform::toWide(a)) <
               platform::naturalSortKey(platform::toWide(b));
    });
    EXPECT_EQ(names, expected);
    EXPECT_EQ(platform::naturalSortKey(u"a"), platform::naturalSortKey(u"A"));
}

} // namespace
