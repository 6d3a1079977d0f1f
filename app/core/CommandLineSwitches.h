#pragma once

#include <optional>
#include <string>
#include <vector>

namespace extora {

// The settings named on the command line; a later switch of the same kind has overridden an
// earlier one.
struct SwitchValues {
    std::optional<std::string> folder;        // "/a" or "/A"
    std::optional<std::string> newExt;        // "/b" or "/B"
    std::optional<std::string> fileListFname; // "/c" or "/C"
    std::optional<std::string> oldExt;        // "/d" or "/D"
    bool AutoRun = false;                     // at least one switch came with its value
};

// True when `argument` is one of the switches "/a", "/A", "/b", "/B", "/c", "/C", "/d", "/D".
bool isSwitch(const std::string& argument);

// Walks the arguments (without the program name), all of them: an argument that is exactly one of
// the switches takes the next argument whole as its value, even when that looks like a switch;
// a switch in last place is ignored; every other argument is skipped.
SwitchValues walkSwitches(const std::vector<std::string>& arguments);

} // namespace extora
