#include "app/core/CommandLineSwitches.h"

#include <gtest/gtest.h>

namespace {

using Args = std::vector<std::string>;
using Opt = std::optional<std::string>;

TEST(CommandLineSwitches, Walk) {
    struct Case {
        const char* name;
        Args args;
        Opt folder, newExt, fileList, oldExt;
        bool autoRun;
    };
    const Opt none;
    const Case cases[] = {
        {"no arguments", {}, none, none, none, none, false},
        {"all four",
         {"/a", "/d", "/b", "x", "/c", "l.txt", "/d", "001"},
         "/d",
         "x",
         "l.txt",
         "001",
         true},
        {"upper case", {"/A", "f", "/B", "b", "/C", "c", "/D", "d"}, "f", "b", "c", "d", true},
        {"list file alone", {"/c", "list.txt"}, none, none, "list.txt", none, true},
        {"value looks like a switch", {"/a", "/b", "/b", "x"}, "/b", "x", none, none, true},
        {"later switch wins", {"/a", "one", "/A", "two"}, "two", none, none, none, true},
        {"trailing switch ignored", {"/b", "x", "/a"}, none, "x", none, none, true},
        {"trailing switch alone", {"/a"}, none, none, none, none, false},
        {"other arguments skipped",
         {"x", "-a", "/a:", "/ab", "/e", "a", "/", "//a"},
         none,
         none,
         none,
         none,
         false},
        {"skipped argument then switch", {"junk", "/d", "txt"}, none, none, none, "txt", true},
        {"value with blanks", {"/a", "/my folder "}, "/my folder ", none, none, none, true},
        {"empty value", {"/b", ""}, none, "", none, none, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const extora::SwitchValues v = extora::walkSwitches(c.args);
        EXPECT_EQ(v.folder, c.folder);
        EXPECT_EQ(v.newExt, c.newExt);
        EXPECT_EQ(v.fileListFname, c.fileList);
        EXPECT_EQ(v.oldExt, c.oldExt);
        EXPECT_EQ(v.AutoRun, c.autoRun);
    }
}

TEST(CommandLineSwitches, ArgumentsPast255AreExamined) {
    Args args(300, "filler");
    args.push_back("/a");
    args.push_back("far");
    EXPECT_EQ(extora::walkSwitches(args).folder, Opt("far"));
}

} // namespace
