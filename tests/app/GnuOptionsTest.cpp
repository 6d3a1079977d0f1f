/*
 * Runs a table of argument lists through readGnuOptions and compares all five flags of each
 * result, so a row shows both which options are found and which are wrongly set.
 */
#include "app/core/GnuOptions.h"

#include <gtest/gtest.h>

namespace {

using extora::GnuOptions;
using extora::readGnuOptions;

TEST(GnuOptionsTest, WholeArgumentsOutsideSwitchValues) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        // The rows fill these by position, and swapped bools still compile, so a change of order
        // here must be made in each row too.
        bool help, version, dryRun, undo, verbose;
    };
    // A switch takes the next argument as its value, whatever it looks like: in "/a", "/b",
    // "--undo" the "/b" belongs to "/a" and takes nothing itself, so undo is true.
    const Case cases[] = {
        {"none", {}, false, false, false, false, false},
        {"long forms",
         {"--help", "--version", "--dry-run", "--undo", "--verbose"},
         true,
         true,
         true,
         true,
         true},
        {"short forms", {"-h", "-n", "-v"}, true, false, true, false, true},
        {"beside switches",
         {"/a", "dir", "-n", "/b", "hgl", "-v"},
         false,
         false,
         true,
         false,
         true},
        {"a switch's value is never an option",
         {"/a", "--undo", "/B", "-n", "/c", "-h"},
         false,
         false,
         false,
         false,
         false},
        {"switch in last place", {"-v", "/d"}, false, false, false, false, true},
        {"only whole arguments",
         {"-nv", "--dry-run=yes", "--Help", "-V", "--undo ", "-N"},
         false,
         false,
         false,
         false,
         false},
        {"after a switch value the walk goes on",
         {"/a", "/b", "--undo"},
         false,
         false,
         false,
         true,
         false},
    };
    for (const Case& c : cases) {
        // The EXPECT checks don't stop the loop; this puts the row's name into each failure
        // message.
        SCOPED_TRACE(c.name);
        const GnuOptions options = readGnuOptions(c.arguments);
        EXPECT_EQ(options.help, c.help);
        EXPECT_EQ(options.version, c.version);
        EXPECT_EQ(options.dryRun, c.dryRun);
        EXPECT_EQ(options.undo, c.undo);
        EXPECT_EQ(options.verbose, c.verbose);
    }
}

} // namespace
