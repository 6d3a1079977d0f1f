/*
 * Pins down the text rules of renaming as tables of inputs and exact results: how a name is split
 * and rebuilt, how the extension field becomes a listing pattern, how result lines look, and which
 * part of a path is its directory. The functions are called on plain strings, so no test touches
 * the disk.
 */
#include "app/core/RenameRules.h"

#include "app/core/DirectoryPart.h"

#include <gtest/gtest.h>

namespace {

using extora::SplitName;

TEST(RenameRules, SplitsAtTheLastDot) {
    struct Case {
        const char* name;
        const char* base;
        const char* oldExt;
        const char* newName; // with ".hgl"
    };
    // The new name is base, old extension and new extension joined, so "a.b.c" gives "a.b" + "c" +
    // ".hgl". Without a dot the whole name counts as the extension and the base is empty. One
    // expected name is written as two literals because the digits after \xe9 would otherwise be
    // read as part of the hex escape.
    const Case cases[] = {
        {"abc.001", "abc", "001", "abc001.hgl"},
        {"def.002", "def", "002", "def002.hgl"},
        {"a.b.c", "a.b", "c", "a.bc.hgl"},
        {"README", "", "README", "README.hgl"},
        {".profile", "", "profile", "profile.hgl"},
        {"name.", "name", "", "name.hgl"},
        {"..x", ".", "x", ".x.hgl"},
        {"abc001.hgl", "abc001", "hgl", "abc001hgl.hgl"},
        {"caf\xe9.001", "caf\xe9", "001",
         "caf\xe9"
         "001.hgl"},
        {"two words.t x t", "two words", "t x t", "two wordst x t.hgl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SplitName split = extora::splitName(c.name);
        EXPECT_EQ(split.base, c.base);
        EXPECT_EQ(split.oldExt, c.oldExt);
        EXPECT_EQ(extora::newNameFor(c.name, ".hgl"), c.newName);
    }
}

TEST(RenameRules, NewExtensionIsUsedAsItStands) {
    EXPECT_EQ(extora::newNameFor("abc.001", "..hgl"), "abc001..hgl");
    EXPECT_EQ(extora::newNameFor("abc.001", "."), "abc001.");
    EXPECT_EQ(extora::newNameFor("abc.001", "./x"), "abc001./x");
}

TEST(RenameRules, PatternFromTheExtensionField) {
    struct Case {
        const char* field;
        const char* pattern;
    };
    // The field is put after "*." without trimming, case folding or removal of a leading dot, so
    // ".001" gives two dots.
    const Case cases[] = {
        {"*", "*.*"},   {"001", "*.001"}, {"", "*."},       {".001", "*..001"},
        {"**", "*.**"}, {" * ", "*. * "}, {"HGL", "*.HGL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(extora::listingPattern(c.field), c.pattern);
    }
}

TEST(RenameRules, ResultLines) {
    std::string line;
    extora::appendSuccessLine(line, 1, "abc.001", "abc001.hgl");
    EXPECT_EQ(line, "  1 abc.001 --> abc001.hgl");
    line.clear();
    extora::appendSuccessLine(line, 1234567, "a b", "ab.x");
    EXPECT_EQ(line, "  1234567 a b --> ab.x");
    line.clear();
    extora::appendFailureLine(line, 1, "abc.001");
    EXPECT_EQ(line, "* 1 abc.001");
    line.clear();
    // A byte that is not valid UTF-8 must reach the line unchanged.
    extora::appendFailureLine(line, 10, "caf\xe9");
    EXPECT_EQ(line, "* 10 caf\xe9");
}

TEST(DirectoryPart, UpToTheLastSlash) {
    struct Case {
        const char* path;
        const char* dir;
    };
    // A slash at the very start is kept, which tells "/list.txt" in the root from "list.txt" with
    // no directory.
    const Case cases[] = {
        {"/data/list.txt", "/data"},
        {"/list.txt", "/"},
        {"list.txt", ""},
        {"", ""},
        {"/", "/"},
        {"/data/", "/data"},
        {"rel/dir/x", "rel/dir"},
        {"//x", "/"},
        {"/usr/local/bin/extora", "/usr/local/bin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(extora::directoryPart(c.path), c.dir);
    }
}

} // namespace
