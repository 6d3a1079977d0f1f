#pragma once

#include <string>

namespace platform {

// Full path of the running executable (symbolic links resolved), or empty when it is unknown.
std::string executablePath();

} // namespace platform
