/*
 * Checks parseCommandLine, which sorts one argument list into slash switches, dash options and
 * skipped words. Separate tables cover accepted switches, accepted options, refused options and
 * ambiguous prefixes. The accepted rows also require an empty badOption, since a refused option
 * ends the walk and would leave later arguments unread. The ambiguous rows compare the candidates,
 * the full option names that a shortened one could stand for.
 */
#include "app/core/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using Args = std::vector<std::string>;
using Opt = std::optional<std::string>;

TEST(CommandLine, Switches) {
    struct Case {
        const char* name;
        Args args;
        Opt folder{}, newExt{}, fileList{}, oldExt{};
        bool autoRun = false;
        // Arguments taken neither as a switch, a value nor an option, in the order given. A switch
        // without a value lands here too: {"/b", "x", "/a"} skips "/a".
        Args skipped{};
    };
    // A switch takes its value before options are looked for, so "--undo" after /a is a folder
    // name. The first "--" ends the options and is not itself listed as skipped; in that row /d
    // still takes "-n", while "--undo" and the second "--" are skipped.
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
        {.name = "later switch wins",
         .args = {"/a", "one", "/A", "two"},
         .folder = "two",
         .autoRun = true},
        {.name = "a value that looks like an option",
         .args = {"/a", "--undo", "/b", "-x"},
         .folder = "--undo",
         .newExt = "-x",
         .autoRun = true},
        {.name = "trailing switch skipped",
         .args = {"/b", "x", "/a"},
         .newExt = "x",
         .autoRun = true,
         .skipped = {"/a"}},
        {.name = "other arguments skipped",
         .args = {"x", "/a:", "/ab", "/e", "-", "//a", "zz.txt"},
         .skipped = {"x", "/a:", "/ab", "/e", "-", "//a", "zz.txt"}},
        {.name = "after -- switches still count, options are skipped",
         .args = {"--", "/d", "-n", "--undo", "--"},
         .oldExt = "-n",
         .autoRun = true,
         .skipped = {"--undo", "--"}},
        {.name = "empty value", .args = {"/b", ""}, .newExt = "", .autoRun = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const extora::CommandLine line = extora::parseCommandLine(c.args);
        EXPECT_EQ(line.badOption, "");
        EXPECT_EQ(line.switches.folder, c.folder);
        EXPECT_EQ(line.switches.newExt, c.newExt);
        EXPECT_EQ(line.switches.fileListFname, c.fileList);
        EXPECT_EQ(line.switches.oldExt, c.oldExt);
        EXPECT_EQ(line.switches.AutoRun, c.autoRun);
        EXPECT_EQ(line.skipped, c.skipped);
        // Rows with "--undo" or "-n" as a value or after "--" must not set the option as well.
        EXPECT_FALSE(line.options.dryRun || line.options.undo);
    }
}

TEST(CommandLine, ArgumentsPast255AreExamined) {
    // The switch stands at index 300 with its value at 301, so a walk limited to 256 arguments
    // would return no folder.
    Args args(300, "filler");
    args.push_back("/a");
    args.push_back("far");
    EXPECT_EQ(extora::parseCommandLine(args).switches.folder, Opt("far"));
}

TEST(CommandLine, Options) {
    struct Case {
        const char* name;
        Args args;
        // The order typed does not count and a repeat adds nothing: {"-vnh", "-n"} gives "hnv".
        const char* flags; // h, V (version), n, u (undo), v, H (history), in that order
        Opt folder = {};
        // 0 stands for no number given: plain "--undo" leaves it 0, and "--undo=0" is refused as a
        // bad option.
        std::size_t undoRun = 0;
    };
    // A long option may be cut short as long as one name alone begins that way: "--verb" and
    // "--vers" part at the sixth character, so each is enough, while "--ver" is not.
    const Case cases[] = {
        {"none", {}, ""},
        {"long forms",
         {"--help", "--version", "--dry-run", "--undo", "--verbose", "--history"},
         "hVnuvH"},
        {"a run to undo", {"--undo=12"}, "u", std::nullopt, 12},
        {"short forms", {"-h", "-n", "-v"}, "hnv"},
        {"short forms combine", {"-nv"}, "nv"},
        {"combined in any order and repeated", {"-vnh", "-n"}, "hnv"},
        {"beside switches", {"/a", "dir", "-n", "/b", "hgl", "-v"}, "nv"},
        {"folder takes the next argument", {"--folder", "/a", "-n"}, "n", "/a"},
        {"folder with =", {"--folder=/my dir", "--folder=/last"}, "", "/last"},
        {"folder may be empty", {"--folder="}, "", ""},
        {"prefixes that are one option's alone",
         {"--hel", "--vers", "--d", "--un", "--verb", "--hi"},
         "hVnuvH"},
        {"an abbreviated folder takes the next argument", {"--fo", "x"}, "", "x"},
        {"an abbreviated folder with =", {"--f=y"}, "", "y"},
        {"an abbreviated run to undo", {"--u=3"}, "u", std::nullopt, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const extora::CommandLine line = extora::parseCommandLine(c.args);
        EXPECT_EQ(line.badOption, "");
        const extora::GnuOptions& o = line.options;
        std::string flags;
        for (auto [set, letter] : {std::pair{o.help, 'h'},
                                   {o.version, 'V'},
                                   {o.dryRun, 'n'},
                                   {o.undo, 'u'},
                                   {o.verbose, 'v'},
                                   {o.history, 'H'}})
            if (set)
                flags += letter;
        EXPECT_EQ(flags, c.flags);
        EXPECT_EQ(o.folder, c.folder);
        EXPECT_EQ(o.undoRun, c.undoRun);
    }
}

TEST(CommandLine, TheFirstBadOptionStopsTheWalk) {
    struct Case {
        const char* name;
        Args args;
        // The argument as typed, except where a value is missing: then it is the option's full
        // name, so "--fol" is reported as "--folder".
        const char* bad;
        bool missingValue = false;
    };
    // In the first row "--dryrun" must be reported, not the later "--nonsense". A run number must
    // use up the whole text after "=", so "2x" is refused rather than read as 2.
    const Case cases[] = {
        {"a typo", {"/a", "x", "--dryrun", "--nonsense"}, "--dryrun"},
        {"unknown short option", {"-x"}, "-x"},
        {"one unknown letter among known ones", {"-nx"}, "-nx"},
        {"a value where none is taken", {"--dry-run=yes"}, "--dry-run=yes"},
        {"letter case counts", {"--Help"}, "--Help"},
        {"a short option in capitals", {"-N"}, "-N"},
        {"longer than the option", {"--helpme"}, "--helpme"},
        {"folder without its value", {"-n", "--folder"}, "--folder", true},
        {"an abbreviated folder without its value", {"--fol"}, "--folder", true},
        {"an abbreviated flag with a value", {"--hel=1"}, "--hel=1"},
        {"a value where a flag stands", {"--history=2"}, "--history=2"},
        {"a run number that is none", {"--undo=2x"}, "--undo=2x"},
        {"no run 0", {"--undo=0"}, "--undo=0"},
        {"no negative run", {"--undo=-1"}, "--undo=-1"},
        {"an empty run number", {"--undo="}, "--undo="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const extora::CommandLine line = extora::parseCommandLine(c.args);
        EXPECT_EQ(line.badOption, c.bad);
        EXPECT_EQ(line.missingValue, c.missingValue);
    }
    // A prefix of several options names them all, and nothing else is ambiguous.
    struct Ambiguous {
        const char* prefix;
        std::vector<std::string> candidates;
    };
    const Ambiguous ambiguous[] = {
        {"--h", {"--help", "--history"}},
        {"--ver", {"--verbose", "--version"}},
        {"--v=1", {"--verbose", "--version"}},
        {"--", {}}, // the end of the options, not a prefix of every one
        {"--x", {}},
    };
    for (const Ambiguous& c : ambiguous) {
        SCOPED_TRACE(c.prefix);
        // The "-x" behind "--h" would be a bad option by itself, yet the candidates must be those
        // of the prefix. For "--v=1" the part from "=" on is left out of the comparison.
        const extora::CommandLine line = extora::parseCommandLine({c.prefix, "-x"});
        EXPECT_EQ(line.candidates, c.candidates);
    }
    // Nothing of a bad combination is taken.
    EXPECT_FALSE(extora::parseCommandLine({"-nx"}).options.dryRun);
}

} // namespace
