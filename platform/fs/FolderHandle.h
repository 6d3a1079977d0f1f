#pragma once

#include "platform/fs/UniqueFd.h"

#include <string>

namespace platform {

// An open folder, or why it could not be opened.
struct OpenedFolder {
    UniqueFd fd;   // open O_RDONLY | O_DIRECTORY; invalid when the folder could not be opened
    int error = 0; // errno of the failing step when !fd: ENOENT or ENOTDIR when no such folder
    // When a link on the way was not followed (see openFolderToRename): that link, as walked.
    std::string untrustedLink;
};

// Opens the folder `path` (absolute, or relative to the current directory) however long it is.
// A path the kernel takes in one piece is opened in one call; one longer than PATH_MAX
// (ENAMETOOLONG) is walked a component at a time with openat, following symbolic links and ".."
// as the kernel does, so that a folder that exists is found. A single component longer than the
// file system allows still fails with ENAMETOOLONG. An empty path or one holding a NUL byte is
// ENOENT.
OpenedFolder openFolder(const std::string& path);

// The absolute path of the folder open as `folder` (the caller keeps owning it), free of ".",
// ".." and symbolic links, however long; empty, with errno set, when it cannot be found (the
// folder was removed, or a folder above it cannot be read).
std::string folderPathOf(int folder);

} // namespace platform
