#pragma once

#include "app/core/EntryId.h"
#include "platform/fs/FolderListing.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace extora {

// What a run is going to do, before it does any of it: the entries of one listing of the folder
// and, in listing order, the ones it renames. Entry k (from 0) gets result line k + 1 and the new
// name newNameFor(name, newExt). The plan is the same for the run and its preview; only the
// folder it is applied to differs (see RenameEngine).
struct RenamePlan {
    std::vector<std::string> names;     // the listing: every entry listed, in the listing's order
    std::vector<std::uint32_t> entries; // positions in `names` of the entries to rename
    std::string newExt;                 // "." followed by the extension after change
    // Indexes into `entries`, ascending, of the entries that may be the run's result list (the
    // listing saw its inode number, or its name where it is yet to be created); the apply
    // confirms each with ResultListCheck and fails the entry rather than renaming it.
    std::vector<std::size_t> mayBeList;
    // Each listed entry's inode number, parallel to `names`, where the listing's numbers are the
    // entries' identities (platform::listedInodesAreIdentities), and `device` the folder's;
    // empty where they are not, and the journal asks the folder instead.
    std::vector<ino_t> inodes;
    dev_t device = 0;

    std::size_t size() const { return entries.size(); }
    // The identity of entry `entry` as the listing saw it; nothing when it was not kept.
    std::optional<EntryId> listedId(std::size_t entry) const {
        if (inodes.empty())
            return std::nullopt;
        return EntryId{device, inodes[entries[entry]]};
    }
    const std::string& oldName(std::size_t entry) const { return names[entries[entry]]; }
};

// The plan over `listing` (which it takes over): every listed entry but "." and ".." that
// `matches` (nullptr: all of them, when the listing was made with the pattern already) is
// renamed. `newExt` is the extension after change with its leading ".".
RenamePlan planRename(platform::FolderListing listing, const platform::WildcardPattern* matches,
                      std::string newExt);

} // namespace extora
