#pragma once

#include "app/core/CommandLineSwitches.h"
#include "app/core/GnuOptions.h"

#include <string>
#include <vector>

namespace extora {

// The command line read once, in one walk over every argument (without the program name).
struct CommandLine {
    GnuOptions options;
    SwitchValues switches;
    // Arguments the walk passed over: neither an option, a switch with its value nor an option's
    // value (a switch in last place included), in their order.
    std::vector<std::string> skipped;
    // The first argument that looks like an option and is none ("--dryrun", "-x", "-nx",
    // "--dry-run=yes"), or an option that lacks its value ("--folder" in last place); empty
    // when every option was understood. Nothing may happen when it is set.
    std::string badOption;
    // badOption is a known option whose value is missing; badOption is then the option's
    // whole name, though it was given as an abbreviation ("--fo" in last place: "--folder").
    bool missingValue = false;
    // The long options badOption is an abbreviation of ("--ver": "--verbose", "--version"), in
    // the order of their names; empty when it is not ambiguous.
    std::vector<std::string> candidates;
};

// Walks the arguments. An argument that is exactly one of the switches takes the next argument
// whole as its value, even when that looks like a switch or an option; a later switch of a kind
// overrides an earlier one. An argument starting with "-" (other than "-" alone) is an option up
// to the first "--": long options are words ("--dry-run"; "--folder" takes a value, as the
// next argument or after "="), short ones combine ("-nv"). After "--" the switches are still
// read, and everything else is skipped. A long option may be abbreviated to any prefix that no
// other long option shares ("--hel" for "--help", "--fo=DIR"); an exact name always wins.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

} // namespace extora
