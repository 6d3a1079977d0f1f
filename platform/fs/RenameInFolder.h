#pragma once

#include "platform/fs/FallbackSteps.h"
#include "platform/fs/FileIdentity.h"

#include <optional>
#include <string>
#include <sys/statfs.h>

namespace platform {

enum class RenameStatus {
    Ok,
    TargetExists, // an entry of the new name exists; nothing was changed
    InvalidName,  // a name is empty, ".", "..", or holds '/' or a NUL byte
    Failed,       // any other reason; `error` holds the errno
};

struct RenameResult {
    RenameResult() = default;
    RenameResult(RenameStatus status, int error, std::optional<FileIdentity> entry = std::nullopt)
        : status(status), error(error), entry(entry) {}

    RenameStatus status = RenameStatus::Failed;
    int error = 0; // errno of the failing call, 0 when not applicable
    // The entry under its new name, after an Ok, where the fallback knows it (a hard link may
    // give the entry another number on FUSE file systems that number nodes themselves); nothing
    // after the kernel's own rename, whose entry keeps its number.
    std::optional<FileIdentity> entry;

    bool ok() const { return status == RenameStatus::Ok; }
};

// Renames the entry `oldName` of the folder `dir` to `newName` in the same folder.
// Never replaces an existing entry and never moves anything out of `dir`: both names must be
// single path components. Where the file system cannot refuse replacement by itself (EINVAL from
// renameat2, as on FUSE or NFS), a non-directory is hard-linked then unlinked, or moved onto an
// exclusively created placeholder, and a directory is moved onto an empty directory reserved
// with mkdir. A change of letter case only, on a file system that ignores case, is a plain
// rename. Renaming an entry to its own name succeeds without touching it.
// When a step of the fallback answers with an error, what happened is found out afresh (the
// folder read again, the placeholder asked through the descriptor that made it), since a reply
// may be lost after the step was carried out: a move that took place is Ok, and only a
// placeholder or second name that is provably this call's own is taken back. Nothing that might
// be the caller's entry is ever removed.
RenameResult renameInFolder(const std::string& dir, const std::string& oldName,
                            const std::string& newName);

// The same contract, with the folder given as an open directory descriptor that the caller keeps
// owning; for runs that rename many entries of one folder. `steps`, when given, is told of the
// fallback's steps before they can leave anything behind (a second name, a placeholder).
RenameResult renameInFolderAt(int dirfd, const std::string& oldName, const std::string& newName,
                              FallbackSteps* steps = nullptr);

// The same contract for a move of `oldName` in the folder `fromFd` to `newName` in the folder
// `toFd` of the same file system (the trash, say), both descriptors kept by the caller: the
// kernel's no-replace move, and where the file system refuses it (EINVAL) the same fallback.
// Another file system is EXDEV, a failure like any other.
RenameResult moveBetweenFoldersAt(int fromFd, const std::string& oldName, int toFd,
                                  const std::string& newName);

// The same contract by the fallback path alone (no RENAME_NOREPLACE), as taken on file systems
// that refuse the flag. Exposed so that it is tested where the flag works.
RenameResult renameInFolderWithoutNoReplace(const std::string& dir, const std::string& oldName,
                                            const std::string& newName);

// True when the file system of the folder open as `dirfd` takes RENAME_NOREPLACE on every kernel
// this runs on (ext2/3/4, tmpfs, XFS, btrfs), so that no rename in it ever takes the fallback's
// steps. False for every other one, and when it cannot be asked.
bool takesNoReplace(int dirfd);

// The system calls the renames above make. Tests replace them to stand for a file system that
// refuses RENAME_NOREPLACE or hard links, or that carries a call out and then answers with an
// error (a lost reply). The replacement holds for the whole process: set it only while no rename
// runs.
struct RenameCalls {
    int (*renameat2)(int oldDirFd, const char* oldName, int newDirFd, const char* newName,
                     unsigned int flags);
    int (*renameat)(int oldDirFd, const char* oldName, int newDirFd, const char* newName);
    int (*linkat)(int oldDirFd, const char* oldName, int newDirFd, const char* newName, int flags);
    int (*unlinkat)(int dirFd, const char* name, int flags);
    // What tells the file system's type (takesNoReplace).
    int (*fstatfs)(int fd, struct statfs* buffer) = &::fstatfs;
};
// The real calls of the C library.
RenameCalls realRenameCalls();
// Installs `calls`; nullptr puts the real ones back.
void replaceRenameCallsForTesting(const RenameCalls* calls);

} // namespace platform
