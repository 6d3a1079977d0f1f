#pragma once

#include "platform/fs/UniqueFd.h"
#include "platform/shell/ItemData.h"
#include "platform/shell/ShellFlags.h"

#include <string>

namespace platform {

// Where a folder of this shell stands: the desktop, Computer, or a directory of the file system
// (Home, a volume and every file-system folder).
struct FolderLocation {
    enum class Kind { Desktop, Computer, Directory };
    Kind kind = Kind::Desktop;
    std::string path; // Directory: its path; Desktop: the desktop's directory; Computer: empty
};

// The desktop as the environment names it now.
FolderLocation desktopLocation();

// What a relative list names, seen from a folder.
struct ResolvedItem {
    FolderLocation parent;      // the folder holding the last item (the base for the empty list)
    bool hasItem = false;       // false for the empty list: the base folder itself
    ItemView item;              // the last item
    std::size_t itemOffset = 0; // offset of the last identifier from the start of the list
    std::string path;           // the item's file-system path, or empty (Computer)

    // The item as a folder location (only for folders).
    FolderLocation asFolder() const;
};

// Walks `list` from `base`. False for null, for an identifier this shell did not make, and for an
// identifier that cannot stand where it stands (an entry below Computer). Without `withPaths`
// the paths (out.path, out.parent.path) are left empty: the cheap form for questions the
// identifier answers by itself.
bool resolveItem(const FolderLocation& base, LPCITEMIDLIST list, ResolvedItem& out,
                 bool withPaths = true);

// Writes platform::path::join(dir, name) and a NUL into `out` when it fits in `capacity` bytes;
// else false and `out` empty.
bool writeChildPath(const std::string& dir, std::string_view name, char* out, std::size_t capacity);

// Opens the directory `path` for reading, however long its path: one the kernel refuses as too
// long (beyond PATH_MAX) is opened a folder at a time, as the renamer opens its folders. Invalid,
// with errno set, when it cannot be opened.
UniqueFd openDirectory(const std::string& path);
// Describes the entry `name` of the directory `dir` (open as `dirFd`, or AT_FDCWD with `dir`
// used), from the file system. False with `error` (an errno) when it vanished or cannot be read.
bool describeEntry(int dirFd, const std::string& dir, const std::string& name, ItemData& out,
                   int& error);

// The SFGAO_ bits of a resolved item among those `asked` (SFGAO_HASSUBFOLDER is found only when
// asked, since it may need reading the folder).
SFGAOF attributesOf(const ResolvedItem& item, SFGAOF asked);
// True when the directory at `path` holds at least one subdirectory, hidden ones included.
// `linkCount` is its st_nlink when known (0 otherwise): 2 on a file system that counts links means
// none; above 2 means some.
bool hasSubfolder(const std::string& path, std::uint32_t linkCount);

} // namespace platform
