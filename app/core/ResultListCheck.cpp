/*
 * Matches an entry by its planned name or, for an existing file, by device and inode.
 */
#include "app/core/ResultListCheck.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace extora {

bool ResultListCheck::is(const std::string& name) const {
    if (!futureName_.empty())
        return name == futureName_;
    struct stat st {};
    // The link itself is examined, so a symlink pointing to the result list does not match.
    return folder_ >= 0 && fstatat(folder_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           st.st_dev == device_ && st.st_ino == inode_;
}

} // namespace extora
