#pragma once

#include "app/core/EntryId.h"

#include <optional>

namespace extora {

// A folder as the run found it: its device and inode, and its birth time where the file system
// keeps one. A folder deleted and made again at the same path can get the same inode number
// (ext4 reuses them), never the same birth time.
struct FolderIdentity {
    EntryId id;
    bool hasBirth = false;
    long long birthSeconds = 0;
    unsigned birthNanoseconds = 0;
};

// The identity of the folder open as `folder`; nothing when it cannot be asked.
std::optional<FolderIdentity> folderIdentity(int folder);

// True when `now` can be the folder `recorded` describes: the same device and inode, and the same
// birth time where both have one; or, on another device (the same disk attached again), the same
// inode and birth time, both known.
bool sameFolder(const FolderIdentity& recorded, const FolderIdentity& now);

} // namespace extora
