#include "platform/fs/DirectoryExists.h"

#include "platform/fs/FolderHandle.h"

#include <cerrno>
#include <sys/stat.h>

namespace platform {

bool directoryExists(const std::string& path) {
    struct stat st {};
    if (path.empty() || path.find('\0') != std::string::npos)
        return false;
    if (stat(path.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    // A path longer than the kernel takes in one call is walked instead.
    return errno == ENAMETOOLONG && openFolder(path).fd.valid();
}

} // namespace platform
