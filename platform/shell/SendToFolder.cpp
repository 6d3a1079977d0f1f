#include "platform/shell/SendToFolder.h"

#include "platform/fs/MakeFolders.h"
#include "platform/shell/LinkFile.h"

#include <cerrno>
#include <sys/stat.h>

namespace platform {

bool ensureSendToFolder(const ShellPaths& paths) {
    struct stat st {};
    if (stat(paths.sendTo.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    if (!makeFolders(paths.sendTo, 0755))
        return false;
    // The links are a convenience: the folder is usable without them.
    writeLinkFile(paths.sendTo + "/Home.desktop", "Home", paths.home);
    writeLinkFile(paths.sendTo + "/Desktop.desktop", "Desktop", paths.desktop);
    return true;
}

} // namespace platform
