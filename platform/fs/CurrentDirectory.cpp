#include "platform/fs/CurrentDirectory.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace platform {

std::string currentDirectory() {
    std::vector<char> buffer(PATH_MAX);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE)
            return {};
        buffer.resize(buffer.size() * 2);
    }
    return std::string(buffer.data());
}

bool setCurrentDirectory(const std::string& path) {
    return !path.empty() && ::chdir(path.c_str()) == 0;
}

// O_PATH: a directory the process may enter but not list can still be held and returned to.
SavedCurrentDirectory::SavedCurrentDirectory()
    : dir_(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC)) {}

bool SavedCurrentDirectory::restore() const {
    return dir_.valid() && ::fchdir(dir_.get()) == 0;
}

} // namespace platform
