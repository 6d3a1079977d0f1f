/*
 * Answers the shell's free calls by turning their argument into an item list, resolving it from
 * the desktop or a given folder, and reading the result from the resolved item. Resolution comes
 * in two forms: a cheap one that uses the identifiers alone, and one that also builds paths from
 * the current environment. The calls try the cheap form where it can answer and pay for paths only
 * when a name, an attribute or a file-system fact needs them. Lists and icons handed out belong to
 * the caller.
 */
#include "platform/shell/ShellApi.h"

#include "platform/com/TaskAllocator.h"
#include "platform/shell/ItemIcons.h"
#include "platform/shell/SendToFolder.h"
#include "platform/shell/ShellFolder.h"
#include "platform/shell/ShellPaths.h"
#include "platform/shell/SystemImageList.h"
#include "platform/text/TranslatedText.h"

#include <QIcon>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using namespace platform;

namespace {

// Copies at most capacity - 1 bytes and ends them with a NUL. The capacity must be at least 1,
// since 0 would wrap around in the subtraction.
void copyTruncated(char* out, std::size_t capacity, const std::string& text) {
    const std::size_t length = std::min(text.size(), capacity - 1);
    std::memcpy(out, text.data(), length);
    out[length] = '\0';
}

// Puts a stat result into the form identifiers carry, so SHGetDataFromIDListA can treat both
// sources alike. Directories get size 0, and only the modification time keeps its nanoseconds.
ItemFacts factsOf(const struct stat& st) {
    ItemFacts facts;
    facts.size = S_ISDIR(st.st_mode) ? 0 : static_cast<std::uint64_t>(st.st_size);
    facts.modifiedSeconds = st.st_mtim.tv_sec;
    facts.modifiedNanoseconds = static_cast<std::uint32_t>(st.st_mtim.tv_nsec);
    facts.changedSeconds = st.st_ctim.tv_sec;
    facts.accessedSeconds = st.st_atim.tv_sec;
    facts.linkCount = static_cast<std::uint32_t>(st.st_nlink);
    facts.mode = st.st_mode;
    return facts;
}

} // namespace

HRESULT SHGetMalloc(IMalloc** allocator) {
    if (!allocator)
        return E_POINTER;
    *allocator = &TaskAllocator::instance();
    (*allocator)->AddRef();
    return S_OK;
}

HRESULT SHGetDesktopFolder(IShellFolder** folder) {
    if (!folder)
        return E_POINTER;
    *folder = new ShellFolder(desktopLocation());
    return S_OK;
}

HRESULT SHGetSpecialFolderLocation(HWND, int folder, LPITEMIDLIST* list) {
    if (!list)
        return E_POINTER;
    *list = nullptr;
    const ShellPaths paths = currentShellPaths();
    switch (folder) {
    case CSIDL_DESKTOP:
        // The empty list stands for the desktop itself, so a null here can only mean that no block
        // was allocated.
        return (*list = listFromBytes({})) ? S_OK : E_OUTOFMEMORY;
    case CSIDL_DRIVES:
        // Computer and Home are encoded as single identifiers of their own kind, without parsing a
        // path; the two directory cases below go through their paths instead.
        return (*list = encodeItem({ItemKind::Computer, itemflag::folder, {}, {}, {}}))
                   ? S_OK
                   : E_OUTOFMEMORY;
    case CSIDL_PROFILE:
        return (*list = encodeItem({ItemKind::Home, itemflag::folder, {}, {}, {}})) ? S_OK
                                                                                    : E_OUTOFMEMORY;
    case CSIDL_DESKTOPDIRECTORY:
        return parseAbsolutePath(paths.desktop, list);
    case CSIDL_SENDTO:
        // The folder must be there before its path is parsed. errno is read at once, before
        // another call can change it.
        if (!ensureSendToFolder(paths))
            return hresultFromErrno(errno);
        return parseAbsolutePath(paths.sendTo, list);
    default:
        return E_INVALIDARG;
    }
}

DWORD_PTR SHGetFileInfoA(const char* path, DWORD, SHFILEINFOA* info, UINT infoSize, UINT flags) {
    if (!path || !info || infoSize != sizeof(SHFILEINFOA))
        return 0;
    // Stays null when the caller passed a list, so the free at the end releases only a list made
    // here.
    LPITEMIDLIST parsed = nullptr;
    LPCITEMIDLIST list = reinterpret_cast<LPCITEMIDLIST>(path);
    if (!(flags & SHGFI_PIDL)) {
        if (FAILED(parseAbsolutePath(path, &parsed)))
            return 0;
        list = parsed;
    }
    // Icons and type names come from the identifiers alone; names and attributes need paths.
    const bool withPaths = (flags & (SHGFI_DISPLAYNAME | SHGFI_ATTRIBUTES)) != 0;
    // When no paths are wanted, the environment is not consulted and an empty desktop path is
    // enough.
    const FolderLocation desktop =
        withPaths ? desktopLocation() : FolderLocation{FolderLocation::Kind::Desktop, {}};
    ResolvedItem resolved;
    const bool known = resolveItem(desktop, list, resolved, withPaths);
    DWORD_PTR result = 0;
    if (known) {
        result = 1;
        if (flags & (SHGFI_SYSICONINDEX | SHGFI_ICON)) {
            // The index is stored for SHGFI_ICON alone too, because the pixmap below is looked up
            // by it. The empty list has no item and takes the desktop's icon.
            info->iIcon = resolved.hasItem ? iconIndexOf(resolved.item, flags & SHGFI_OPENICON)
                                           : desktopIconIndex();
            SystemImageList& images =
                (flags & SHGFI_SMALLICON) ? SystemImageList::small() : SystemImageList::large();
            if (flags & SHGFI_ICON)
                info->hIcon = new QIcon(images.pixmap(info->iIcon, flags & SHGFI_SELECTED));
            // Replaces the plain 1 with the address of the shared image list, which the caller
            // must not free.
            if (flags & SHGFI_SYSICONINDEX)
                result = reinterpret_cast<DWORD_PTR>(&images);
        }
        if (flags & SHGFI_DISPLAYNAME)
            info->szDisplayName = displayNameOf(resolved, SHGDN_NORMAL);
        if (flags & SHGFI_TYPENAME)
            copyTruncated(info->szTypeName, sizeof info->szTypeName,
                          resolved.hasItem
                              ? typeNameOf(resolved.item)
                              : translatedText("ShellNames",
                                               QT_TRANSLATE_NOOP("ShellNames", "System Folder")));
        // Asking for every bit includes SFGAO_HASSUBFOLDER, which may mean reading the folder, so
        // this flag can cost far more than the others.
        if (flags & SHGFI_ATTRIBUTES)
            info->dwAttributes = attributesOf(resolved, 0xFFFFFFFFu);
    }
    // Released only after the last use of the resolved item; a failed resolution comes through
    // here as well.
    CoTaskMemFree(parsed);
    return result;
}

BOOL SHGetPathFromIDListA(LPCITEMIDLIST list, std::string& path) {
    path.clear();
    ResolvedItem resolved;
    // This first pass needs no paths. It rejects foreign lists and shows whether the short way
    // below applies.
    if (!resolveItem({FolderLocation::Kind::Desktop, {}}, list, resolved, false))
        return 0;
    // A one-item list of an entry, as the file list asks for every item, is an entry of the
    // desktop's directory.
    if (resolved.hasItem && resolved.itemOffset == 0 && resolved.item.kind == ItemKind::Entry) {
        // Built in `path` itself, so that a caller reusing it allocates nothing per item.
        const std::string& desktop = currentShellPaths().desktop;
        path.assign(desktop);
        // Adds the separator only when it is missing: "/home/u/Desktop" and "a.txt" give
        // "/home/u/Desktop/a.txt", while a desktop of "/" gives "/a.txt".
        if (!desktop.empty() && desktop.back() != '/')
            path += '/';
        path.append(resolved.item.name);
        return 1;
    }
    // Everything else, such as deeper lists, Home and the empty list, is resolved again with
    // paths. Computer has no path and is refused.
    if (!resolveItem(desktopLocation(), list, resolved) || resolved.path.empty() ||
        (resolved.hasItem && resolved.item.kind == ItemKind::Computer))
        return 0;
    path = std::move(resolved.path);
    return 1;
}

HRESULT SHGetDataFromIDListA(IShellFolder* folder, LPCITEMIDLIST item, int format, void* data,
                             int size) {
    // The folder must be one of this shell's own, because the item is resolved from its location.
    ShellFolder* shellFolder = ShellFolder::from(folder);
    if (format != SHGDFIL_FINDDATA || !data || size < static_cast<int>(sizeof(WIN32_FIND_DATAA)) ||
        !shellFolder)
        return E_INVALIDARG;
    ResolvedItem resolved;
    // Checked without paths, which is all that is needed when the identifier carries its facts.
    if (!resolveItem(shellFolder->location(), item, resolved, false) || !resolved.hasItem ||
        resolved.item.kind == ItemKind::Computer)
        return E_INVALIDARG;
    const ItemView& view = resolved.item;
    ItemFacts facts = view.facts;
    if (!view.is(itemflag::hasFacts)) {
        // The same list has just resolved, so this pass only adds the path. view refers to
        // resolved.item and therefore sees the refilled item.
        resolveItem(shellFolder->location(), item, resolved);
        struct stat st {};
        // stat follows symbolic links, so a link reports its target's size and times, and a
        // dangling one fails with ENOENT.
        if (stat(resolved.path.c_str(), &st) != 0)
            return hresultFromErrno(errno);
        facts = factsOf(st);
    }
    WIN32_FIND_DATAA found{};
    if (view.isFolder())
        found.dwFileAttributes |= FILE_ATTRIBUTE_DIRECTORY;
    if (view.is(itemflag::hidden))
        found.dwFileAttributes |= FILE_ATTRIBUTE_HIDDEN;
    if (view.is(itemflag::symlink))
        found.dwFileAttributes |= FILE_ATTRIBUTE_REPARSE_POINT;
    // Read-only means that no one has write permission: mode 0444 sets the bit, 0644 does not. The
    // current user's own access is not tested.
    if ((facts.mode & 0222) == 0)
        found.dwFileAttributes |= FILE_ATTRIBUTE_READONLY;
    // The normal bit stands alone, used only when no other attribute was set.
    if (found.dwFileAttributes == 0)
        found.dwFileAttributes = FILE_ATTRIBUTE_NORMAL;
    // The creation time is filled from the status change time, in whole seconds.
    found.ftCreationTime = fileTimeFromTimespec({facts.changedSeconds, 0});
    found.ftLastAccessTime = fileTimeFromTimespec({facts.accessedSeconds, 0});
    found.ftLastWriteTime =
        fileTimeFromTimespec({facts.modifiedSeconds, static_cast<long>(facts.modifiedNanoseconds)});
    const std::uint64_t bytes = view.isFolder() ? 0 : facts.size;
    // The 64-bit size is split into two halves: 5368709120 bytes (5 GiB) give 1 in the high word
    // and 1073741824 in the low one.
    found.nFileSizeHigh = static_cast<DWORD>(bytes >> 32);
    found.nFileSizeLow = static_cast<DWORD>(bytes & 0xFFFFFFFFu);
    // An entry reports the name held in its identifier; other kinds, such as Home, use their
    // display name.
    const std::string name = view.kind == ItemKind::Entry ? std::string(view.name)
                                                          : displayNameOf(resolved, SHGDN_INFOLDER);
    found.cFileName = name;
    *static_cast<WIN32_FIND_DATAA*>(data) = std::move(found);
    return S_OK;
}

BOOL DestroyIcon(HICON icon) {
    // The icon was made with new in SHGetFileInfoA, so each one must be passed here exactly once.
    delete icon;
    return 1;
}
