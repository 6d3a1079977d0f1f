/*
 * Feeds argument lists to walkSwitches and compares the returned folder, extensions, list file
 * name and AutoRun with expected values. A table holds the cases; fields a row leaves out are
 * expected to be unset, so a row also shows that no other switch took effect. A second test checks
 * a switch that stands far back in a long list.
 */
#include "app/core/CommandLineSwitches.h"

#include <gtest/gtest.h>

namespace {

using Args = std::vector<std::string>;
using Opt = std::optional<std::string>;

TEST(CommandLineSwitches, Walk) {
    struct Case {
        const char* name;
        Args args;
        // An unset optional and an empty string are different results: {"/b", ""} must give newExt
        // "", not nullopt.
        Opt folder{}, newExt{}, fileList{}, oldExt{};
        bool autoRun = false;
    };
    // A switch takes the next argument whatever it looks like: in "all four" /a takes "/d", the
    // walk goes on at /b, and only the later /d is a switch, taking "001".
    const Case cases[] = {
        {.name = "no arguments", .args = {}},
        {.name = "all four",
         .args = {"/a", "/d", "/b", "x", "/c", "l.txt", "/d", "001"},
         .folder = "/d",
         .newExt = "x",
         .fileList = "l.txt",
         .oldExt = "001",
         .autoRun = true},
        {.name = "upper case",
         .args = {"/A", "f", "/B", "b", "/C", "c", "/D", "d"},
         .folder = "f",
         .newExt = "b",
         .fileList = "c",
         .oldExt = "d",
         .autoRun = true},
        {.name = "list file alone",
         .args = {"/c", "list.txt"},
         .fileList = "list.txt",
         .autoRun = true},
        {.name = "value looks like a switch",
         .args = {"/a", "/b", "/b", "x"},
         .folder = "/b",
         .newExt = "x",
         .autoRun = true},
        {.name = "later switch wins",
         .args = {"/a", "one", "/A", "two"},
         .folder = "two",
         .autoRun = true},
        {.name = "trailing switch ignored",
         .args = {"/b", "x", "/a"},
         .newExt = "x",
         .autoRun = true},
        {.name = "trailing switch alone", .args = {"/a"}},
        {.name = "other arguments skipped",
         .args = {"x", "-a", "/a:", "/ab", "/e", "a", "/", "//a"}},
        {.name = "skipped argument then switch",
         .args = {"junk", "/d", "txt"},
         .oldExt = "txt",
         .autoRun = true},
        {.name = "value with blanks",
         .args = {"/a", "/my folder "},
         .folder = "/my folder ",
         .autoRun = true},
        {.name = "empty value", .args = {"/b", ""}, .newExt = "", .autoRun = true},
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
    // Puts /a at index 300 and its value at 301, beyond what a one-byte index can reach.
    Args args(300, "filler");
    args.push_back("/a");
    args.push_back("far");
    EXPECT_EQ(extora::walkSwitches(args).folder, Opt("far"));
}

} // namespace
