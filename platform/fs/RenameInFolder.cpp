#include "platform/fs/RenameInFolder.h"

#include "platform/fs/FolderListing.h"
#include "platform/fs/UniqueFd.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

RenameCalls realRenameCalls() {
    return {&::renameat2, &::renameat, &::linkat, &::unlinkat, &::fstatfs};
}

namespace {

RenameCalls calls = realRenameCalls();

// Called twice for every rename of a run: two scans of the name, no temporary.
bool isSingleComponent(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

RenameResult failed(int error) {
    return {RenameStatus::Failed, error};
}

// True when `newName` reaches the same entry as `oldName`: the same spelling, or another
// spelling on a file system that ignores letter case. A hard link is a second entry of the same
// inode and must not count, so a non-directory has to have a single link.
bool sameEntry(int fromFd, const std::string& oldName, int toFd, const std::string& newName) {
    struct stat a {
    }, b{};
    if (fstatat(fromFd, oldName.c_str(), &a, AT_SYMLINK_NOFOLLOW) != 0 ||
        fstatat(toFd, newName.c_str(), &b, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    if (a.st_dev != b.st_dev || a.st_ino != b.st_ino)
        return false;
    return S_ISDIR(a.st_mode) || a.st_nlink == 1;
}

RenameResult onTargetExists(int fromFd, const std::string& oldName, int toFd,
                            const std::string& newName) {
    if (!sameEntry(fromFd, oldName, toFd, newName))
        return {RenameStatus::TargetExists, EEXIST};
    if (fromFd == toFd && oldName == newName)
        return {RenameStatus::Ok, 0};
    if (calls.renameat(fromFd, oldName.c_str(), toFd, newName.c_str()) != 0)
        return failed(errno);
    return {RenameStatus::Ok, 0};
}

// True when `name` in the folder is the entry identified by `expected` (device and inode).
bool isSameInode(int dirfd, const std::string& name, const struct stat& expected) {
    struct stat now {};
    return fstatat(dirfd, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
           now.st_dev == expected.st_dev && now.st_ino == expected.st_ino;
}

// Removes the placeholder `ours` this call made under `name` again, while the name holds it, and
// fails with `error`.
RenameResult takeBack(int dirfd, const std::string& name, const struct stat& ours, int error) {
    if (isSameInode(dirfd, name, ours))
        calls.unlinkat(dirfd, name.c_str(), S_ISDIR(ours.st_mode) ? AT_REMOVEDIR : 0);
    return failed(error);
}

// Errors by which a file system says it has no hard links (or none here), as opposed to a link
// that failed on its way and may have been made after all.
bool refusesLinks(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK ||
           error == EXDEV || error == EACCES || error == EROFS || error == ENOSPC;
}

RenameResult done(const struct stat& entry) {
    return {RenameStatus::Ok, 0, FileIdentity{entry.st_dev, entry.st_ino}};
}

// Moves `oldName` (the entry `source`) onto the placeholder `ours` that this call has just made
// under `newName`. When the move answers with an error, the folder is read afresh, since a lost
// reply leaves the kernel's cache of names as it was before the move: the old name gone and the
// new one there is a move carried out. Only while both names are there (nothing moved, so the
// cache is right) does the placeholder go again, and only while the new name still holds it.
RenameResult moveOntoPlaceholder(int fromFd, const std::string& oldName, int toFd,
                                 const std::string& newName, const struct stat& source,
                                 const struct stat& ours) {
    if (calls.renameat(fromFd, oldName.c_str(), toFd, newName.c_str()) == 0)
        return done(source);
    const int error = errno;
    const std::optional<bool> oldListed = listsNameAfresh(fromFd, oldName);
    const std::optional<bool> newListed = listsNameAfresh(toFd, newName);
    if (oldListed == false && newListed == true)
        return done(source);
    if (oldListed == true && newListed == true && isSameInode(toFd, newName, ours))
        calls.unlinkat(toFd, newName.c_str(), S_ISDIR(ours.st_mode) ? AT_REMOVEDIR : 0);
    return failed(error);
}

// The second half of a rename by hard link: `newName` is a second name of the entry `source`
// (`linked` as it shows under that name) and the old name goes. An unlink that answers with an
// error is checked afresh: the old name gone is a rename done. Where it is still there, the
// second name goes only while both names are provably the one entry, so no data can be lost.
RenameResult dropOldName(int fromFd, const std::string& oldName, int toFd,
                         const std::string& newName, const struct stat& source,
                         const struct stat& linked) {
    if (calls.unlinkat(fromFd, oldName.c_str(), 0) == 0)
        return done(linked);
    const int error = errno;
    const std::optional<bool> oldListed = listsNameAfresh(fromFd, oldName);
    if (oldListed == false)
        return done(linked);
    if (oldListed == true && isSameInode(fromFd, oldName, source) &&
        isSameInode(toFd, newName, source))
        calls.unlinkat(toFd, newName.c_str(), 0);
    return failed(error);
}

RenameResult renameWithoutKernelSupport(int fromFd, const std::string& oldName, int toFd,
                                        const std::string& newName, FallbackSteps* steps) {
    struct stat st {};
    if (fstatat(fromFd, oldName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return failed(errno);

    if (S_ISDIR(st.st_mode)) {
        if (mkdirat(toFd, newName.c_str(), 0700) != 0)
            return errno == EEXIST ? onTargetExists(fromFd, oldName, toFd, newName) : failed(errno);
        // The folder made is known by what its descriptor shows, opened right after: a name
        // checked later might lead to another folder by then.
        struct stat ours {};
        UniqueFd made(
            openat(toFd, newName.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!made || fstat(made.get(), &ours) != 0)
            return failed(errno);
        made.reset();
        if (steps && !steps->madePlaceholder(newName, {ours.st_dev, ours.st_ino}))
            return takeBack(toFd, newName, ours, errno);
        return moveOntoPlaceholder(fromFd, oldName, toFd, newName, st, ours);
    }

    if (steps && !steps->aboutToLink(oldName, newName, {st.st_dev, st.st_ino}))
        return failed(errno);
    int linkError = 0;
    if (calls.linkat(fromFd, oldName.c_str(), toFd, newName.c_str(), 0) != 0)
        linkError = errno;
    if (linkError == EEXIST)
        return onTargetExists(fromFd, oldName, toFd, newName);
    if (linkError == 0 || !refusesLinks(linkError)) {
        // A link that answered with another error may still have been made (a lost reply): the
        // new name showing the same entry is this call's link, since it was free a moment ago.
        struct stat linked {};
        if (fstatat(toFd, newName.c_str(), &linked, AT_SYMLINK_NOFOLLOW) == 0) {
            if (linkError == 0 || (linked.st_dev == st.st_dev && linked.st_ino == st.st_ino))
                return dropOldName(fromFd, oldName, toFd, newName, st, linked);
            return {RenameStatus::TargetExists, EEXIST};
        }
        if (linkError == 0)
            return failed(errno); // made and gone again, by another program: nothing to take back
    }

    // No hard links here either: reserve the name with an empty file of our own, known by what
    // the descriptor that made it shows, never by its name alone.
    UniqueFd placeholder(
        openat(toFd, newName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!placeholder)
        return errno == EEXIST ? onTargetExists(fromFd, oldName, toFd, newName) : failed(errno);
    struct stat ours {};
    if (fstat(placeholder.get(), &ours) != 0)
        return failed(errno);
    if (steps && !steps->madePlaceholder(newName, {ours.st_dev, ours.st_ino}))
        return takeBack(toFd, newName, ours, errno);
    // Closed before the move: some FUSE file systems keep a replaced file that is still open
    // under a hidden name until it is closed.
    placeholder.reset();
    return moveOntoPlaceholder(fromFd, oldName, toFd, newName, st, ours);
}

// Checks the names, opens `dir` and hands its descriptor to `rename`.
template <class Rename>
RenameResult inOpenedFolder(const std::string& dir, const std::string& oldName,
                            const std::string& newName, Rename rename) {
    if (!isSingleComponent(oldName) || !isSingleComponent(newName) ||
        dir.find('\0') != std::string::npos)
        return {RenameStatus::InvalidName, EINVAL};
    UniqueFd dirfd(open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dirfd)
        return failed(errno);
    return rename(dirfd.get(), oldName, newName);
}

} // namespace

RenameResult renameInFolderWithoutNoReplace(const std::string& dir, const std::string& oldName,
                                            const std::string& newName) {
    return inOpenedFolder(dir, oldName, newName,
                          [](int dirfd, const std::string& oldName, const std::string& newName) {
                              return renameWithoutKernelSupport(dirfd, oldName, dirfd, newName,
                                                                nullptr);
                          });
}

namespace {

RenameResult move(int fromFd, const std::string& oldName, int toFd, const std::string& newName,
                  FallbackSteps* steps) {
    if (!isSingleComponent(oldName) || !isSingleComponent(newName))
        return {RenameStatus::InvalidName, EINVAL};
    if (calls.renameat2(fromFd, oldName.c_str(), toFd, newName.c_str(), RENAME_NOREPLACE) == 0)
        return {RenameStatus::Ok, 0};
    switch (errno) {
    case EEXIST:
        return onTargetExists(fromFd, oldName, toFd, newName);
    case EINVAL:
        return renameWithoutKernelSupport(fromFd, oldName, toFd, newName, steps);
    default:
        return failed(errno);
    }
}

} // namespace

RenameResult moveBetweenFoldersAt(int fromFd, const std::string& oldName, int toFd,
                                  const std::string& newName) {
    return move(fromFd, oldName, toFd, newName, nullptr);
}

RenameResult renameInFolderAt(int dirfd, const std::string& oldName, const std::string& newName,
                              FallbackSteps* steps) {
    return move(dirfd, oldName, dirfd, newName, steps);
}

void replaceRenameCallsForTesting(const RenameCalls* replacement) {
    calls = replacement ? *replacement : realRenameCalls();
}

RenameResult renameInFolder(const std::string& dir, const std::string& oldName,
                            const std::string& newName) {
    return inOpenedFolder(dir, oldName, newName,
                          [](int dirfd, const std::string& from, const std::string& to) {
                              return renameInFolderAt(dirfd, from, to);
                          });
}

bool takesNoReplace(int dirfd) {
    constexpr unsigned long ext = 0xEF53, tmpfs = 0x01021994, xfs = 0x58465342, btrfs = 0x9123683E;
    struct statfs fs {};
    if (calls.fstatfs(dirfd, &fs) != 0)
        return false;
    const auto type = static_cast<unsigned long>(fs.f_type);
    return type == ext || type == tmpfs || type == xfs || type == btrfs;
}

} // namespace platform
