#include "app/core/RealFolder.h"

#include <fcntl.h>
#include <sys/stat.h>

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
    return entryIdAt(folder_, name.c_str());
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
