#include "platform/fs/RenameInFolder.h"

#include "platform/fs/UniqueFd.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

RenameAt2Call renameAt2 = &::renameat2;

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
bool sameEntry(int dirfd, const std::string& oldName, const std::string& newName) {
    struct stat a {
    }, b{};
    if (fstatat(dirfd, oldName.c_str(), &a, AT_SYMLINK_NOFOLLOW) != 0 ||
        fstatat(dirfd, newName.c_str(), &b, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    if (a.st_dev != b.st_dev || a.st_ino != b.st_ino)
        return false;
    return S_ISDIR(a.st_mode) || a.st_nlink == 1;
}

RenameResult onTargetExists(int dirfd, const std::string& oldName, const std::string& newName) {
    if (!sameEntry(dirfd, oldName, newName))
        return {RenameStatus::TargetExists, EEXIST};
    if (oldName == newName)
        return {RenameStatus::Ok, 0};
    if (renameat(dirfd, oldName.c_str(), dirfd, newName.c_str()) != 0)
        return failed(errno);
    return {RenameStatus::Ok, 0};
}

// True when `name` in the folder is still the entry identified by `expected` (device and inode).
bool isSameInode(int dirfd, const std::string& name, const struct stat& expected) {
    struct stat now {};
    return fstatat(dirfd, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
           now.st_dev == expected.st_dev && now.st_ino == expected.st_ino;
}

// Moves `oldName` onto the placeholder this call has just created under `newName`. Another
// process may have replaced the placeholder in the meantime: the move only goes ahead, and a
// failed move only removes the name again, while the name still holds our placeholder.
RenameResult moveOntoPlaceholder(int dirfd, const std::string& oldName, const std::string& newName,
                                 bool placeholderIsDir) {
    struct stat ours {};
    if (fstatat(dirfd, newName.c_str(), &ours, AT_SYMLINK_NOFOLLOW) != 0)
        return failed(errno);
    if (renameat(dirfd, oldName.c_str(), dirfd, newName.c_str()) == 0)
        return {RenameStatus::Ok, 0};
    const int error = errno;
    if (isSameInode(dirfd, newName, ours))
        unlinkat(dirfd, newName.c_str(), placeholderIsDir ? AT_REMOVEDIR : 0);
    return failed(error);
}

RenameResult renameWithoutKernelSupport(int dirfd, const std::string& oldName,
                                        const std::string& newName) {
    struct stat st {};
    if (fstatat(dirfd, oldName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return failed(errno);

    if (S_ISDIR(st.st_mode)) {
        if (mkdirat(dirfd, newName.c_str(), 0700) != 0)
            return errno == EEXIST ? onTargetExists(dirfd, oldName, newName) : failed(errno);
        return moveOntoPlaceholder(dirfd, oldName, newName, true);
    }

    if (linkat(dirfd, oldName.c_str(), dirfd, newName.c_str(), 0) == 0) {
        if (unlinkat(dirfd, oldName.c_str(), 0) == 0)
            return {RenameStatus::Ok, 0};
        const int error = errno;
        if (isSameInode(dirfd, newName, st))
            unlinkat(dirfd, newName.c_str(), 0);
        return failed(error);
    }
    if (errno == EEXIST)
        return onTargetExists(dirfd, oldName, newName);

    // No hard links here either: reserve the name with an empty file of our own.
    UniqueFd placeholder(
        openat(dirfd, newName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!placeholder)
        return errno == EEXIST ? onTargetExists(dirfd, oldName, newName) : failed(errno);
    placeholder.reset();
    return moveOntoPlaceholder(dirfd, oldName, newName, false);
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
    return inOpenedFolder(dir, oldName, newName, renameWithoutKernelSupport);
}

RenameResult renameInFolderAt(int dirfd, const std::string& oldName, const std::string& newName) {
    if (!isSingleComponent(oldName) || !isSingleComponent(newName))
        return {RenameStatus::InvalidName, EINVAL};
    if (renameAt2(dirfd, oldName.c_str(), dirfd, newName.c_str(), RENAME_NOREPLACE) == 0)
        return {RenameStatus::Ok, 0};
    switch (errno) {
    case EEXIST:
        return onTargetExists(dirfd, oldName, newName);
    case EINVAL:
        return renameWithoutKernelSupport(dirfd, oldName, newName);
    default:
        return failed(errno);
    }
}

void replaceRenameAt2ForTesting(RenameAt2Call call) {
    renameAt2 = call ? call : &::renameat2;
}

RenameResult renameInFolder(const std::string& dir, const std::string& oldName,
                            const std::string& newName) {
    return inOpenedFolder(dir, oldName, newName, renameInFolderAt);
}

} // namespace platform
