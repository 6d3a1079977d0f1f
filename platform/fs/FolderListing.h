#pragma once

#include "platform/fs/WildcardPattern.h"

#include <cstddef>
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

struct FolderListing {
    bool ok = false;                // the folder could be opened and read to its end
    int error = 0;                  // errno of the failing call when !ok
    std::vector<std::string> names; // raw name bytes, in the file system's order
    // Positions in `names` of the entries whose inode number, as the listing reports it, is the
    // watched one (see listFolderAt); a hint that callers confirm with a stat of their own.
    std::vector<std::size_t> watched;
};

// Lists the entries of `dir` whose names match `pattern`, of every kind (files, folders, links,
// hidden entries alike), in the order the file system yields them, unsorted. "." and ".." are
// included when they match; callers that do not want them skip them. Names are read with
// opendir/readdir, so names that are not UTF-8 come back byte-exact. When reading fails part way
// the names found so far are kept and `ok` is false.
FolderListing listFolder(const std::string& dir, const WildcardPattern& pattern);

// The same for the folder open as `dirfd`, which the caller keeps owning: the names come from
// exactly that folder, whatever its path names by now. Entries with the inode number
// `watchedInode` (0: none) are noted in `watched`, at no cost beyond the listing itself.
FolderListing listFolderAt(int dirfd, const WildcardPattern& pattern, ino_t watchedInode = 0);

} // namespace platform
