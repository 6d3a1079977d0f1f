#pragma once

#include "platform/fs/WildcardPattern.h"

#include <string>
#include <vector>

namespace platform {

struct FolderListing {
    bool ok = false;                // the folder could be opened and read to its end
    int error = 0;                  // errno of the failing call when !ok
    std::vector<std::string> names; // raw name bytes, in the file system's order
};

// Lists the entries of `dir` whose names match `pattern`, of every kind (files, folders, links,
// hidden entries alike), in the order the file system yields them, unsorted. "." and ".." are
// included when they match; callers that do not want them skip them. Names are read with
// opendir/readdir, so names that are not UTF-8 come back byte-exact. When reading fails part way
// the names found so far are kept and `ok` is false.
FolderListing listFolder(const std::string& dir, const WildcardPattern& pattern);

// The same for the folder open as `dirfd`, which the caller keeps owning: the names come from
// exactly that folder, whatever its path names by now.
FolderListing listFolderAt(int dirfd, const WildcardPattern& pattern);

} // namespace platform
