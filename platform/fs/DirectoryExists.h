#pragma once

#include <string>

namespace platform {

// True exactly when `path` names an existing directory (a symbolic link to one included);
// false for the empty text and for anything that cannot be examined.
bool directoryExists(const std::string& path);

} // namespace platform
