#pragma once

#include "platform/fs/WildcardPattern.h"

#include <cstddef>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

struct FolderListing {
    bool ok = false;                // the folder could be opened and read to its end
    int error = 0;                  // errno of the failing call when !ok
    std::vector<std::string> names; // raw name bytes, in the file system's order
    // Positions in `names` of the entries whose inode number, as the listing reports it, is the
    // watched one, or the number that tells nothing (see listFolderAt); a hint that callers
    // confirm with a stat of their own.
    std::vector<std::size_t> watched;
    // The inode number readdir gave for each name, parallel to `names`; filled only when asked
    // for (see listFolderAt), empty otherwise.
    std::vector<ino_t> inodes;
};

// Lists the entries of `dir` whose names match `pattern`, of every kind (files, folders, links,
// hidden entries alike), in the order the file system yields them, unsorted. "." and ".." are
// included when they match; callers that do not want them skip them. Names are read with
// opendir/readdir, so names that are not UTF-8 come back byte-exact. When reading fails part way
// the names found so far are kept and `ok` is false.
FolderListing listFolder(const std::string& dir, const WildcardPattern& pattern);

// The same for the folder open as `dirfd`, which the caller keeps owning: the names come from
// exactly that folder, whatever its path names by now. Entries with the inode number
// `watchedInode` (0: none) are noted in `watched`, at no cost beyond the listing itself; so is
// every entry listed with 4294967295, the number libfuse lists for every entry of a file system
// that numbers its nodes itself (exfat-fuse), where the listing cannot tell which entry it is. With
// `withInodes` each name's inode number as readdir gives it is kept in `inodes` (see
// listedInodesAreIdentities for when it is the number fstatat would give).
FolderListing listFolderAt(int dirfd, const WildcardPattern& pattern, ino_t watchedInode = 0,
                           bool withInodes = false);

// Whether the folder open as `dirfd` holds an entry `name` as its file system lists it now: the
// folder is opened again and read, so the answer does not come from the kernel's cache of names
// looked up, which a lost reply (a call carried out that answered with an error) leaves showing
// the state before that call on FUSE and network file systems. Nothing when it cannot be read.
std::optional<bool> listsNameAfresh(int dirfd, const std::string& name);

// True when the file system of the folder open as `dirfd` is one whose listing reports every
// entry's inode number as fstatat does (ext2/3/4, tmpfs, XFS): a listed entry's identity is then
// the folder's device and that number, except for a mount point, which cannot be renamed anyway.
// False for every other file system (overlayfs, FUSE, network and union file systems, btrfs
// subvolumes), whose listed numbers may differ.
bool listedInodesAreIdentities(int dirfd);

} // namespace platform
