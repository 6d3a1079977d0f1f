/*
 * Turns item lists into locations and paths, and file system entries into ItemData. resolveItem
 * walks a list from a base folder and leaves the last item, its path and its parent in a
 * ResolvedItem, from which attributesOf derives the shell attributes. describeEntry goes the other
 * way, gathering the name, flags and facts that an identifier stores. Paths too long for one
 * system call are handled through openDirectory, which falls back to openFolder.
 */
#include "platform/shell/ItemResolver.h"

#include "platform/fs/DirStream.h"
#include "platform/fs/FolderHandle.h"
#include "platform/fs/PathText.h"
#include "platform/fs/UniqueFd.h"
#include "platform/shell/LinkFile.h"
#include "platform/shell/ShellPaths.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

FolderLocation desktopLocation() {
    return {FolderLocation::Kind::Desktop, currentShellPaths().desktop};
}

FolderLocation ResolvedItem::asFolder() const {
    // An empty list names the base folder itself, which resolveItem left in parent.
    if (!hasItem)
        return parent;
    if (item.kind == ItemKind::Computer)
        return {FolderLocation::Kind::Computer, {}};
    return {FolderLocation::Kind::Directory, path};
}

bool writeChildPath(const std::string& dir, std::string_view name, char* out,
                    std::size_t capacity) {
    const bool slash = !dir.empty() && dir.back() != '/';
    const std::size_t length = dir.size() + (slash ? 1 : 0) + name.size();
    // Equality fails too, as the NUL needs a byte: "/home" and "a" give length 7 and need a
    // capacity of 8.
    if (length >= capacity) {
        if (capacity > 0)
            out[0] = '\0';
        return false;
    }
    std::memcpy(out, dir.data(), dir.size());
    if (slash)
        out[dir.size()] = '/';
    std::memcpy(out + length - name.size(), name.data(), name.size());
    out[length] = '\0';
    return true;
}

// Each pass makes the previous item the parent of the next. From the desktop, a Volume "/mnt/a"
// followed by an Entry "b" ends with parent "/mnt/a", the path of the two joined, and itemOffset
// equal to the first identifier's cb. Without withPaths the kinds are still checked but the paths
// stay empty. The resulting item points into the list's bytes, so the list must outlive it. On
// false, out may be partly filled.
bool resolveItem(const FolderLocation& base, LPCITEMIDLIST list, ResolvedItem& out,
                 bool withPaths) {
    if (!list)
        return false;
    out.hasItem = false;
    out.itemOffset = 0;
    out.parent.kind = base.kind;
    out.parent.path = withPaths ? base.path : std::string();
    out.path = withPaths && base.kind != FolderLocation::Kind::Computer ? base.path : std::string();
    const auto* start = reinterpret_cast<const std::uint8_t*>(list);
    for (const std::uint8_t* p = start; itemIdSize(p) != 0; p += itemIdSize(p)) {
        ItemView view;
        if (!decodeItem(p, view))
            return false;
        if (out.hasItem) {
            // Only a folder can have a further item after it.
            if (!out.item.isFolder())
                return false;
            if (out.item.kind == ItemKind::Computer) {
                out.parent.kind = FolderLocation::Kind::Computer;
                out.parent.path.clear();
            } else {
                out.parent.kind = FolderLocation::Kind::Directory;
                out.parent.path = out.path;
            }
        }
        switch (view.kind) {
        case ItemKind::Home:
            out.path = withPaths ? currentShellPaths().home : std::string();
            break;
        case ItemKind::Computer:
            out.path.clear();
            break;
        case ItemKind::Volume:
            out.path = withPaths ? std::string(view.name) : std::string();
            break;
        case ItemKind::Entry:
            // The computer has no directory path to join an entry's name to.
            if (out.parent.kind == FolderLocation::Kind::Computer)
                return false;
            if (withPaths)
                out.path = path::join(out.parent.path, view.name);
            break;
        }
        out.item = view;
        out.itemOffset = static_cast<std::size_t>(p - start);
        out.hasItem = true;
    }
    return true;
}

namespace {

// The last component of the path the symlink `where` (relative to `dirFd`) holds, so that a link
// to a file can show the kind of the file it names; empty when it cannot be read or names no
// component ("/", "..").
std::string symlinkTargetName(int dirFd, const std::string& where) {
    char buffer[PATH_MAX];
    const ssize_t length = readlinkat(dirFd, where.c_str(), buffer, sizeof buffer);
    // readlinkat adds no NUL and cuts long targets silently, so a full buffer counts as
    // unreadable.
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer)
        return {};
    std::string_view target(buffer, static_cast<std::size_t>(length));
    // Trailing slashes go first, so "/srv/data/" gives "data"; a lone "/" is kept here and becomes
    // empty below.
    while (target.size() > 1 && target.back() == '/')
        target.remove_suffix(1);
    const std::size_t slash = target.find_last_of('/');
    if (slash != std::string_view::npos)
        target.remove_prefix(slash + 1);
    if (target.empty() || target == "." || target == "..")
        return {};
    return std::string(target);
}

} // namespace

UniqueFd openDirectory(const std::string& path) {
    UniqueFd fd(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK));
    if (fd || errno != ENAMETOOLONG)
        return fd;
    OpenedFolder opened = openFolder(path);
    // Callers read errno as they would after open(), as describeEntry does.
    if (!opened.fd)
        errno = opened.error;
    return std::move(opened.fd);
}

bool describeEntry(int dirFd, const std::string& dir, const std::string& name, ItemData& out,
                   int& error) {
    // With a real descriptor the bare name is enough, and dir is not used for the lookup.
    const std::string where = dirFd == AT_FDCWD ? path::join(dir, name) : name;
    struct stat st {};
    if (fstatat(dirFd, where.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        error = errno;
        // A path too long for one call is looked at from its folder, opened a step at a time.
        if (error == ENAMETOOLONG && dirFd == AT_FDCWD) {
            const UniqueFd folder = openDirectory(dir);
            // The second call has a real descriptor, so it cannot come back to this branch.
            if (folder)
                return describeEntry(folder.get(), dir, name, out, error);
            error = errno;
        }
        return false;
    }
    out = ItemData{};
    out.kind = ItemKind::Entry;
    out.name = name;
    out.flags = itemflag::hasFacts;
    if (!name.empty() && name[0] == '.')
        out.flags |= itemflag::hidden;
    if (S_ISLNK(st.st_mode)) {
        out.flags |= itemflag::symlink;
        out.target = symlinkTargetName(dirFd, where);
        // A link reports its target; a broken link or a loop keeps its own facts.
        struct stat target {};
        // When this fails, st still describes the link, and its mode is how lookOfFile recognises
        // a link that leads nowhere.
        if (fstatat(dirFd, where.c_str(), &target, 0) == 0)
            st = target;
    }
    if (S_ISDIR(st.st_mode)) {
        out.flags |= itemflag::folder;
    } else if (S_ISREG(st.st_mode) && !(out.flags & itemflag::symlink) && mayBeLinkFile(name)) {
        LinkFile link;
        if (readLinkFileAt(dirFd, where, link)) {
            out.flags |= itemflag::linkFile;
            out.label = link.name.empty() ? name : link.name;
        }
    }
    out.facts.size = S_ISDIR(st.st_mode) ? 0 : static_cast<std::uint64_t>(st.st_size);
    out.facts.modifiedSeconds = st.st_mtim.tv_sec;
    out.facts.modifiedNanoseconds = static_cast<std::uint32_t>(st.st_mtim.tv_nsec);
    out.facts.changedSeconds = st.st_ctim.tv_sec;
    out.facts.accessedSeconds = st.st_atim.tv_sec;
    out.facts.linkCount = static_cast<std::uint32_t>(st.st_nlink);
    out.facts.mode = st.st_mode;
    return true;
}

// A linkCount of 0 means not known, so it is looked up here first.
bool hasSubfolder(const std::string& path, std::uint32_t linkCount) {
    UniqueFd fd;
    if (linkCount == 0) {
        struct stat st {};
        int looked = stat(path.c_str(), &st);
        if (looked != 0 && errno == ENAMETOOLONG) {
            fd = openDirectory(path);
            looked = fd ? fstat(fd.get(), &st) : -1;
        }
        if (looked != 0 || !S_ISDIR(st.st_mode))
            return false;
        linkCount = static_cast<std::uint32_t>(st.st_nlink);
    }
    // A directory traditionally has one link from its parent, one from its own "." and one from
    // the ".." of each subdirectory, so 2 means none and 3 means one. A count of 1 says nothing
    // and leads to the scan below.
    if (linkCount == 2)
        return false;
    if (linkCount > 2)
        return true;
    // A file system that does not count subdirectories in st_nlink: look until the first one.
    if (!fd)
        fd = openDirectory(path);
    if (!fd)
        return false;
    // The number is kept for fstatat below, because release() empties fd and the stream takes over
    // the descriptor.
    const int dirFd = fd.get();
    DirStream dir(fdopendir(fd.release()));
    if (!dir)
        return false;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (entry->d_type == DT_DIR)
            return true;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat st {};
            // Flags of 0 follow links, so a link to a folder counts as a subfolder.
            if (fstatat(dirFd, entry->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode))
                return true;
        }
    }
    return false;
}

SFGAOF attributesOf(const ResolvedItem& resolved, SFGAOF asked) {
    constexpr SFGAOF folderBits = SFGAO_FOLDER | SFGAO_FILESYSANCESTOR;
    SFGAOF bits = 0;
    std::uint32_t linkCount = 0;
    bool mayHaveSubfolders = false;
    // The list was empty, so the answer is about the base folder itself; its subfolder bit is
    // assumed rather than looked up.
    if (!resolved.hasItem) {
        bits = folderBits | SFGAO_HASSUBFOLDER;
        if (resolved.parent.kind != FolderLocation::Kind::Computer)
            bits |= SFGAO_FILESYSTEM;
        return bits & asked;
    }
    const ItemView& item = resolved.item;
    switch (item.kind) {
    case ItemKind::Computer:
        bits = folderBits | SFGAO_HASSUBFOLDER;
        break;
    case ItemKind::Home:
    case ItemKind::Volume:
        // Unlike entries, these cannot be moved, deleted or renamed.
        bits = folderBits | SFGAO_FILESYSTEM | SFGAO_CANCOPY | SFGAO_CANLINK | SFGAO_HASPROPSHEET;
        mayHaveSubfolders = true;
        break;
    case ItemKind::Entry:
        bits = SFGAO_FILESYSTEM | SFGAO_CANCOPY | SFGAO_CANMOVE | SFGAO_CANDELETE |
               SFGAO_CANRENAME | SFGAO_CANLINK | SFGAO_HASPROPSHEET;
        if (item.is(itemflag::folder)) {
            bits |= folderBits;
            mayHaveSubfolders = true;
            // Without facts the count stays 0, which makes hasSubfolder ask the file system.
            if (item.is(itemflag::hasFacts))
                linkCount = item.facts.linkCount;
        }
        if (item.is(itemflag::symlink) || item.is(itemflag::linkFile))
            bits |= SFGAO_LINK;
        if (item.is(itemflag::hidden))
            bits |= SFGAO_HIDDEN;
        // 0222 covers the write bits of owner, group and others: mode 0444 is read-only, 0644 is
        // not. The caller's own rights play no part.
        if (item.is(itemflag::hasFacts) && (item.facts.mode & 0222) == 0)
            bits |= SFGAO_READONLY;
        break;
    }
    // This is the one attribute that may touch the disk, so it is worked out only when asked for.
    // It needs resolved.path, so the item must have been resolved with paths.
    if (mayHaveSubfolders && (asked & SFGAO_HASSUBFOLDER) && hasSubfolder(resolved.path, linkCount))
        bits |= SFGAO_HASSUBFOLDER;
    return bits & asked;
}

} // namespace platform
