#pragma once

#include <optional>
#include <sys/types.h>

namespace extora {

// When an entry was made, as statx gives its birth time.
struct EntryBirth {
    long long seconds = 0;
    unsigned nanoseconds = 0;
    friend auto operator<=>(const EntryBirth&, const EntryBirth&) = default;
};

// Which file an entry of a folder is: its device and inode number, as fstatat gives them without
// following a link. A name can be given to another file at any time; the identity cannot. An
// inode number can be given again to a file made after the first is deleted (ext4 does): its
// birth time, where known, tells the two apart.
struct EntryId {
    EntryId() = default;
    EntryId(dev_t device, ino_t inode, std::optional<EntryBirth> born = std::nullopt)
        : device(device), inode(inode), born(born) {}

    dev_t device = 0;
    ino_t inode = 0;
    // Where the file system keeps it and it was asked for; not compared by ==, see mayBe.
    std::optional<EntryBirth> born;

    friend bool operator==(const EntryId& a, const EntryId& b) {
        return a.device == b.device && a.inode == b.inode;
    }
};

// The identity of the entry `name` in the folder open as `folder`, with its birth time where the
// file system gives one and `withBirth` asks for it; nothing when it is not there.
std::optional<EntryId> entryIdAt(int folder, const char* name, bool withBirth = true);

// The same for the entry a rename has just given the name `name`, from what the kernel knows
// already: on FUSE and network file systems no request is sent (an entry keeps its number while
// its other attributes change), so the birth time may be missing.
std::optional<EntryId> renamedEntryIdAt(int folder, const char* name);

} // namespace extora
