/*
 * Fixes how a pattern made of "*." and an extension matches the name of a folder entry. A table
 * covers the forms of pattern and name one by one, and a loop then covers letter case for the
 * whole alphabet. Each check builds its own pattern and asks it once, so the cases do not depend
 * on each other.
 */
#include "platform/fs/WildcardPattern.h"

#include <gtest/gtest.h>

namespace {

struct MatchCase {
    const char* name;
    const char* pattern;
    const char* entry;
    bool matches;
};

TEST(WildcardPattern, Matches) {
    // The extension is what follows the last dot: a.b.c fits *.c but not *.b. Two patterns also
    // take names without a dot: *.* fits everything, and *. fits names with no extension. In
    // *..001 the second dot belongs to the extension, so the name needs two dots as well.
    const MatchCase cases[] = {
        {"extension", "*.001", "abc.001", true},
        {"extension other case", "*.hgl", "ABC.HGL", true},
        {"pattern upper case", "*.TXT", "notes.txt", true},
        {"name upper case at the alphabet's end", "*.zip", "a.ZIP", true},
        {"pattern upper case at the alphabet's ends", "*.GZ", "a.gz", true},
        {"other extension", "*.001", "abc.002", false},
        {"extension is a suffix of the name only", "*.001", "abc001", false},
        {"longer extension", "*.001", "abc.0011", false},
        {"dot inside a longer extension", "*.b", "a.b.c", false},
        {"last of several dots", "*.c", "a.b.c", true},
        {"hidden entry", "*.profile", ".profile", true},
        {"everything, no dot", "*.*", "README", true},
        {"everything, dot entry", "*.*", "..", true},
        {"no extension: no dot", "*.", "README", true},
        {"no extension: trailing dot", "*.", "name.", true},
        {"no extension: has one", "*.", "name.txt", false},
        {"leading dot kept in the extension", "*..001", "abc..001", true},
        {"leading dot kept, single dot", "*..001", "abc.001", false},
        {"star inside the extension", "*.0*1", "x.0221", true},
        {"star inside, mismatch", "*.0*1", "x.0220", false},
        {"non-ASCII bytes compared exactly", "*.\xe9", "a.\xe9", true},
        {"non-ASCII bytes not folded", "*.\xc9", "a.\xe9", false},
        {"question mark is literal", "*.?", "a.b", false},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::WildcardPattern(c.pattern).matches(c.entry), c.matches);
    }
}

// Every letter pairs with its other case, in the pattern and in the name alike; the bytes right
// beside the two runs of letters ('@' '[' '`' '{') are not letters and pair with nothing.
TEST(WildcardPattern, LetterCaseIsIgnoredForEveryLetterOnly) {
    for (char lower = 'a'; lower <= 'z'; ++lower) {
        // Shifts the letter by its place in the alphabet: for 'c', 99 - 97 + 65 gives 67, which is
        // 'C'.
        const std::string upper(1, static_cast<char>(lower - 'a' + 'A'));
        SCOPED_TRACE(upper);
        EXPECT_TRUE(platform::WildcardPattern("*." + upper).matches(std::string("x.") + lower));
        EXPECT_TRUE(platform::WildcardPattern(std::string("*.") + lower).matches("x." + upper));
    }
    // In ASCII these pairs lie 0x20 apart, just as the two cases of a letter do ('@' is 0x40, '`'
    // is 0x60). Folding by that bit without checking for a letter first would make them match.
    for (const auto& [a, b] : {std::pair{'@', '`'}, std::pair{'[', '{'}}) {
        SCOPED_TRACE(std::string(1, a) + b);
        EXPECT_FALSE(
            platform::WildcardPattern(std::string("*.") + a).matches(std::string("x.") + b));
        EXPECT_FALSE(
            platform::WildcardPattern(std::string("*.") + b).matches(std::string("x.") + a));
    }
}

} // namespace
