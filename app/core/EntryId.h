#pragma once

#include <optional>
#include <sys/types.h>

namespace extora {

// Which file an entry of a folder is: its device and inode number, as fstatat gives them without
// following a link. A name can be given to another file at any time; the identity cannot.
struct EntryId {
    dev_t device = 0;
    ino_t inode = 0;
    friend bool operator==(const EntryId&, const EntryId&) = default;
};

// The identity of the entry `name` in the folder open as `folder`; nothing when it is not there.
std::optional<EntryId> entryIdAt(int folder, const char* name);

// The same for the entry a rename has just given the name `name`, from what the kernel knows
// already: on FUSE and network file systems no request is sent (an entry keeps its number while
// its other attributes change).
std::optional<EntryId> renamedEntryIdAt(int folder, const char* name);

} // namespace extora
