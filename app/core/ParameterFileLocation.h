#pragma once

#include <string>

namespace extora {

// Where the parameter file of this user lies. Beside the executable when the user may write it
// there: the file exists and is writable, or it does not exist and the executable's folder is
// writable. Otherwise, and when the executable's path is unknown (no /proc), in the user's
// settings folder: $XDG_CONFIG_HOME/extora/Extora.par, ~/.config/extora/Extora.par by default.
// Never the root folder for want of a better place.
std::string parameterFilePath(const std::string& executablePath);

} // namespace extora
