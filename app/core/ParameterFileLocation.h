#pragma once

#include "platform/fs/XdgDirs.h"

#include <string>

namespace extora {

// Where this program run reads and saves its parameter file "Extora.par".
struct ParameterFilePlaces {
    // The first that exists of: the file beside the executable; $XDG_CONFIG_HOME/extora/; extora/
    // in each folder of $XDG_CONFIG_DIRS; the installed defaults ../share/extora/ beside the
    // executable's folder. Empty when none exists (the first start).
    std::string read;
    // Beside the executable when a file exists there. Otherwise, for an installed program (one
    // whose defaults file exists), $XDG_CONFIG_HOME/extora/Extora.par, never its bin/ folder; for
    // an executable on its own, beside it when its folder may be written, else the same file in
    // $XDG_CONFIG_HOME. Always a file in the settings folder when the executable's path is
    // unknown (no /proc): never the root folder for want of a better place.
    std::string save;
};

// "Exists" is any directory entry, readable or not, so that an existing file beside the
// executable always wins and the warnings name it when it cannot be read or written.
ParameterFilePlaces
parameterFilePlaces(const std::string& executablePath,
                    const platform::xdg::Environment& env = platform::xdg::processVariable);

} // namespace extora
