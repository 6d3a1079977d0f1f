#include "platform/shell/SendToFolder.h"

#include "platform/shell/LinkFile.h"

#include <cerrno>
#include <sys/stat.h>

namespace platform {
namespace {

bool makeFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash);
        if (mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            return true;
    }
}

} // namespace

bool ensureSendToFolder(const ShellPaths& paths) {
    struct stat st {};
    if (stat(paths.sendTo.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    if (!makeFolders(paths.sendTo))
        return false;
    // The links are a convenience: the folder is usable without them.
    writeLinkFile(paths.sendTo + "/Home.desktop", "Home", paths.home);
    writeLinkFile(paths.sendTo + "/Desktop.desktop", "Desktop", paths.desktop);
    return true;
}

} // namespace platform
