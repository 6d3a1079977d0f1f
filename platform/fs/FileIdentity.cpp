/*
 * Identifies a file by asking stat for its device and inode; a dangling link yields nothing.
 */
#include "platform/fs/FileIdentity.h"

#include <sys/stat.h>

namespace platform {

std::optional<FileIdentity> FileIdentity::of(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino};
}

} // namespace platform
