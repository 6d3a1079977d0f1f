#include "app/core/FolderIdentity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>

namespace extora {

namespace {

std::optional<EntryId> statxEntryId(int folder, const char* name, int flags) {
    struct statx sx {};
    if (statx(folder, name, AT_SYMLINK_NOFOLLOW | flags, STATX_INO | STATX_BTIME, &sx) != 0)
        return std::nullopt;
    EntryId id{makedev(sx.stx_dev_major, sx.stx_dev_minor), sx.stx_ino};
    if (sx.stx_mask & STATX_BTIME)
        id.born = EntryBirth{sx.stx_btime.tv_sec, sx.stx_btime.tv_nsec};
    return id;
}

} // namespace

std::optional<EntryId> entryIdAt(int folder, const char* name, bool withBirth) {
    if (withBirth)
        return statxEntryId(folder, name, AT_STATX_SYNC_AS_STAT);
    struct stat st {};
    if (fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return EntryId{st.st_dev, st.st_ino};
}

std::optional<EntryId> renamedEntryIdAt(int folder, const char* name) {
    return statxEntryId(folder, name, AT_STATX_DONT_SYNC);
}

std::optional<FolderIdentity> folderIdentity(int folder) {
    struct stat st {};
    if (fstat(folder, &st) != 0)
        return std::nullopt;
    FolderIdentity identity{{st.st_dev, st.st_ino}};
    // Overlayfs reports the birth time of the layer that holds the folder now, so it changes
    // when the run's first rename copies the folder up; its device and inode stay.
    constexpr unsigned long overlayfs = 0x794C7630;
    struct statfs fs {};
    if (fstatfs(folder, &fs) != 0 || static_cast<unsigned long>(fs.f_type) == overlayfs)
        return identity;
    // statx names the device in two parts; the fstat identity above is the one compared.
    struct statx sx {};
    if (statx(folder, "", AT_EMPTY_PATH | AT_STATX_SYNC_AS_STAT, STATX_BTIME, &sx) == 0 &&
        (sx.stx_mask & STATX_BTIME) && makedev(sx.stx_dev_major, sx.stx_dev_minor) == st.st_dev &&
        sx.stx_ino == st.st_ino) {
        identity.hasBirth = true;
        identity.birthSeconds = sx.stx_btime.tv_sec;
        identity.birthNanoseconds = sx.stx_btime.tv_nsec;
    }
    return identity;
}

bool sameFolder(const FolderIdentity& recorded, const FolderIdentity& now) {
    const bool sameBirth = recorded.hasBirth && now.hasBirth &&
                           recorded.birthSeconds == now.birthSeconds &&
                           recorded.birthNanoseconds == now.birthNanoseconds;
    if (recorded.id.inode != now.id.inode)
        return false;
    // A disk attached again (a USB disk, a loop image) gets another device number; the file
    // system keeps its inode numbers and birth times, and a birth time to the nanosecond proves
    // the folder where the device number cannot.
    if (recorded.id.device != now.id.device)
        return sameBirth;
    return sameBirth || !recorded.hasBirth || !now.hasBirth;
}

} // namespace extora
