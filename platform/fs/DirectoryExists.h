#pragma once

#include <string>

namespace platform {

// True exactly when `path` names an existing directory (a symbolic link to one included);
// false for the empty text and for anything that cannot be examined. Paths longer than PATH_MAX
// are walked (see openFolder); such a folder counts when it can be opened for reading.
bool directoryExists(const std::string& path);

} // namespace platform
