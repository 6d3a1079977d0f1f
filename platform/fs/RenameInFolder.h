#pragma once

#include <string>

namespace platform {

enum class RenameStatus {
    Ok,
    TargetExists, // an entry of the new name exists; nothing was changed
    InvalidName,  // a name is empty, ".", "..", or holds '/' or a NUL byte
    Failed,       // any other reason; `error` holds the errno
};

struct RenameResult {
    RenameStatus status = RenameStatus::Failed;
    int error = 0; // errno of the failing call, 0 when not applicable

    bool ok() const { return status == RenameStatus::Ok; }
};

// Renames the entry `oldName` of the folder `dir` to `newName` in the same folder.
// Never replaces an existing entry and never moves anything out of `dir`: both names must be
// single path components. Where the file system cannot refuse replacement by itself (EINVAL from
// renameat2, as on FUSE or NFS), a non-directory is hard-linked then unlinked, or moved onto an
// exclusively created placeholder, and a directory is moved onto an empty directory reserved
// with mkdir. A change of letter case only, on a file system that ignores case, is a plain
// rename. Renaming an entry to its own name succeeds without touching it.
RenameResult renameInFolder(const std::string& dir, const std::string& oldName,
                            const std::string& newName);

// The same contract, with the folder given as an open directory descriptor that the caller keeps
// owning; for runs that rename many entries of one folder.
RenameResult renameInFolderAt(int dirfd, const std::string& oldName, const std::string& newName);

// The same contract by the fallback path alone (no RENAME_NOREPLACE), as taken on file systems
// that refuse the flag. Exposed so that it is tested where the flag works.
RenameResult renameInFolderWithoutNoReplace(const std::string& dir, const std::string& oldName,
                                            const std::string& newName);

// The kernel call the renames above start with, renameat2(2). Tests replace it to stand for a
// file system that refuses RENAME_NOREPLACE; nullptr puts the real call back. The replacement
// holds for the whole process: set it only while no rename runs.
using RenameAt2Call = int (*)(int oldDirFd, const char* oldName, int newDirFd, const char* newName,
                              unsigned int flags);
void replaceRenameAt2ForTesting(RenameAt2Call call);

} // namespace platform
