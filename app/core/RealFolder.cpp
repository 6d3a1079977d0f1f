#include "app/core/RealFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace extora {

platform::RenameResult RealFolder::rename(const std::string& from, const std::string& to) {
    return platform::renameInFolderAt(folder_, from, to, steps_);
}

bool RealFolder::exists(const std::string& name) {
    struct stat st {};
    return fstatat(folder_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

} // namespace extora

namespace extora {

std::optional<EntryId> RealFolder::identity(const std::string& name) {
    // A birth time tells a reused inode number apart, which takes another account deleting the
    // user's entry: only where it may change the folder is it worth asking for.
    return entryIdAt(folder_, name.c_str(), othersMayReplace());
}

bool RealFolder::othersMayReplace() {
    if (othersMayReplace_ < 0) {
        struct stat st {};
        othersMayReplace_ =
            fstat(folder_, &st) != 0 || st.st_uid != geteuid() ||
            ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (st.st_mode & S_ISVTX) == 0);
    }
    return othersMayReplace_ != 0;
}

std::optional<EntryId> RealFolder::renamedIdentity(const std::string& name,
                                                   const platform::RenameResult& result) {
    // The fallback's word, without a birth time: after a lost reply the kernel's cache may still
    // show its placeholder under the new name.
    if (result.entry)
        return EntryId{result.entry->device, result.entry->inode};
    return renamedEntryIdAt(folder_, name.c_str());
}

} // namespace extora
