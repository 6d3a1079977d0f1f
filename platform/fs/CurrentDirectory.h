#pragma once

#include "platform/fs/UniqueFd.h"

#include <string>

namespace platform {

// The process's current directory, however long, or empty when it cannot be determined (it was
// removed, or a folder on its path cannot be read).
std::string currentDirectory();

// Makes `path` the process's current directory; false when it is not an accessible directory.
bool setCurrentDirectory(const std::string& path);

// Holds the process's current directory open from construction, so that it can be made current
// again by its handle even when its path has changed or cannot be read meanwhile.
class SavedCurrentDirectory {
public:
    SavedCurrentDirectory();
    SavedCurrentDirectory(const SavedCurrentDirectory&) = delete;
    SavedCurrentDirectory& operator=(const SavedCurrentDirectory&) = delete;

    // False when the current directory could not be opened; restore() then does nothing.
    bool valid() const { return dir_.valid(); }
    // Makes the held directory current again; false when it could not.
    bool restore() const;

private:
    UniqueFd dir_;
};

} // namespace platform
