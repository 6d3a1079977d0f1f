#include "platform/fs/DirectoryExists.h"

#include <sys/stat.h>

namespace platform {

bool directoryExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && path.find('\0') == std::string::npos && stat(path.c_str(), &st) == 0 &&
           S_ISDIR(st.st_mode);
}

} // namespace platform
