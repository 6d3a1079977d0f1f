#pragma once

#include <optional>
#include <string>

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

// The setting that `argument` names when it is one of the switches "/a", "/A", "/b", "/B", "/c",
// "/C", "/d", "/D"; null otherwise.
std::optional<std::string>* switchSetting(SwitchValues& values, const std::string& argument);

} // namespace extora
