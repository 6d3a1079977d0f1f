#pragma once

#include <string>

namespace platform {

// Full path of the running executable (symbolic links resolved), or empty when it is unknown.
std::string executablePath();

// The process's current directory, or empty when it cannot be determined.
std::string currentDirectory();

} // namespace platform
