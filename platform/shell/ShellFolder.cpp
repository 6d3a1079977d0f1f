/*
 * Turns text into item identifier lists and answers listing, ordering, naming, attribute, icon and
 * rename requests for a folder. Parsing splits a path, looks each component up with describeEntry,
 * encodes it and joins the bytes into one list. Most other calls go the opposite way: resolveItem
 * reads a list against location_ and yields the ResolvedItem from which a name, path, attributes
 * or icon is taken. Ordering works on the decoded identifiers alone, once as a comparison and once
 * as a byte key, so a change to one order has to be made in the other too.
 */
#include "platform/shell/ShellFolder.h"

#include "platform/com/TaskAllocator.h"
#include "platform/fs/PathText.h"
#include "platform/fs/RenameInFolder.h"
#include "platform/fs/UniqueFd.h"
#include "platform/shell/ItemEnumerator.h"
#include "platform/shell/ItemIcons.h"
#include "platform/shell/LinkFile.h"
#include "platform/shell/ShellMessages.h"
#include "platform/shell/ShellPaths.h"
#include "platform/shell/ShellSortKey.h"
#include "platform/shell/UiObjectFactories.h"
#include "platform/text/TranslatedText.h"
#include "platform/text/WideText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <vector>

namespace platform {
namespace {

const std::string computerParsingName = "::Computer";

// Only the kind and the folder flag are filled in, so the identifier does not record where the
// home folder lies.
ItemData homeItem() {
    return {ItemKind::Home, itemflag::folder, {}, {}, {}};
}
ItemData computerItem() {
    return {ItemKind::Computer, itemflag::folder, {}, {}, {}};
}
ItemData volumeItem(const Volume& volume) {
    return {
        ItemKind::Volume,
        static_cast<std::uint8_t>(itemflag::folder | (volume.removable ? itemflag::removable : 0)),
        {},
        volume.mountPath,
        volume.label};
}

// The name a directory, Home or a volume shows: the last component of its path. The root has
// none and shows as "/"; a bare name (no "/") is its own last component.
std::string shownName(const std::string& location) {
    if (location == "/")
        return location;
    return path::lastComponent(location);
}

// Empty components are dropped, so "/a//b/" gives "a" and "b", and "/" gives nothing.
std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        // After the last slash find gives npos; clamped to the size it closes the last component,
        // and start then becomes size + 1, which ends the loop.
        const auto end = std::min(path.find('/', start), path.size());
        if (end > start)
            parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Lexical normalisation: "." and empty components go, ".." takes the previous one away (at the
// root it stays at the root), as the path would be read without following links.
std::vector<std::string> normalisedComponents(const std::string& path) {
    std::vector<std::string> out;
    // The temporary vector lives until the loop ends, so its strings can be moved out.
    // "/a/./b/../c" leaves "a" and "c".
    for (std::string& part : splitPath(path)) {
        if (part == ".")
            continue;
        if (part == "..") {
            if (!out.empty())
                out.pop_back();
            continue;
        }
        out.push_back(std::move(part));
    }
    return out;
}

// Appends one identifier per component below `dir`. Every component but the last must be a
// folder.
bool isPrefixOf(const std::vector<std::string>& prefix, const std::vector<std::string>& parts) {
    // The size test has to come first, because std::equal reads as many elements of parts as
    // prefix has. Whole components are compared, so "/home/ann" is no prefix of "/home/anna"; an
    // empty prefix matches everything.
    return prefix.size() <= parts.size() && std::equal(prefix.begin(), prefix.end(), parts.begin());
}

// Starts at parts[first], with dir as the folder that holds it, and moves dir one level down per
// round. With first equal to the number of parts nothing is appended and the call succeeds. On
// failure bytes keeps the identifiers added so far, so the caller must drop it.
HRESULT appendEntries(std::string dir, const std::vector<std::string>& parts, std::size_t first,
                      std::string& bytes) {
    for (std::size_t i = first; i < parts.size(); ++i) {
        ItemData data;
        int error = 0;
        if (!describeEntry(AT_FDCWD, dir, parts[i], data, error))
            return hresultFromErrno(error);
        if (i + 1 < parts.size() && !(data.flags & itemflag::folder))
            return hresultFromErrno(ENOTDIR);
        // An empty encoding means that the entry cannot be held in an identifier. Appending it
        // would leave a level out of the list without notice.
        const std::string id = encodeItemBytes(data);
        if (id.empty())
            return hresultFromErrno(ENAMETOOLONG);
        bytes += id;
        dir = path::join(dir, parts[i]);
    }
    return S_OK;
}

HRESULT handOut(const std::string& bytes, LPITEMIDLIST* list) {
    *list = listFromBytes(bytes);
    return *list ? S_OK : E_OUTOFMEMORY;
}

// CompareIDs gives its order in the low 16 bits of a success code. For -1 the 16-bit detour yields
// 0x0000FFFF; a direct cast would yield 0xFFFFFFFF, which reads as a failure.
HRESULT compareResult(int order) {
    const std::int16_t sign = static_cast<std::int16_t>(order < 0 ? -1 : (order > 0 ? 1 : 0));
    return static_cast<HRESULT>(static_cast<std::uint16_t>(sign));
}

// The ranks are spelled out so that the order does not depend on the enumerators' values.
// sortKeyOf stores a rank in one byte.
int kindRank(ItemKind kind) {
    switch (kind) {
    case ItemKind::Home:
        return 0;
    case ItemKind::Computer:
        return 1;
    case ItemKind::Volume:
        return 2;
    case ItemKind::Entry:
        return 3;
    }
    return 3;
}

// Desktop's fixed items first, then folders, then the natural order of the shown names, then the
// raw bytes; items of the same kind and name are the same item. sortKeyOf lays the same order out
// as bytes.
int compareItems(const ItemView& a, const ItemView& b) {
    if (a.kind != b.kind)
        return kindRank(a.kind) - kindRank(b.kind);
    // This comes before the folder flag and the natural key, so two identifiers with the same kind
    // and name match even if their other fields differ.
    if (a.name == b.name)
        return 0;
    if (a.isFolder() != b.isFolder())
        return a.isFolder() ? -1 : 1;
    if (const int byKey = a.sortKey.compare(b.sortKey); byKey != 0)
        return byKey;
    // The names differ here, so the result is not 0: entries with equal natural keys still get a
    // fixed order, and 0 keeps meaning the same item.
    return a.name.compare(b.name);
}

// The order of compareItems as one byte string: the kind's rank and the folder mark (fixed width),
// the natural key, a zero byte (natural keys hold none, so a key that is a leading part of another
// sorts first, as in compareItems), then the raw name (which holds no zero byte either).
void sortKeyOf(const ItemView& item, std::string& key) {
    key.clear();
    // The 3 covers the rank, the folder mark and the zero separator.
    key.reserve(3 + item.sortKey.size() + item.name.size());
    key += static_cast<char>(kindRank(item.kind));
    key += static_cast<char>(item.isFolder() ? 0 : 1);
    key += item.sortKey;
    key += '\0';
    key += item.name;
}

// The reason put into the rename message as its last part. Statuses without a wording of their own
// are described by the system text for result.error.
std::string renameRefusal(const RenameResult& result) {
    switch (result.status) {
    case RenameStatus::TargetExists:
        return translatedText(
            "ShellMessages",
            QT_TRANSLATE_NOOP("ShellMessages", "an item of that name already exists"));
    case RenameStatus::InvalidName:
        return translatedText(
            "ShellMessages",
            QT_TRANSLATE_NOOP("ShellMessages",
                              "the name is not valid (empty, \".\", \"..\", or holding \"/\")"));
    default:
        return std::strerror(result.error);
    }
}

// The same cases as in renameRefusal, as a code for the caller: result.error is read only where
// the status alone does not settle the answer.
HRESULT renameHresult(const RenameResult& result) {
    switch (result.status) {
    case RenameStatus::Ok:
        return S_OK;
    case RenameStatus::TargetExists:
        return hresultFromErrno(EEXIST);
    case RenameStatus::InvalidName:
        return E_INVALIDARG;
    default:
        return hresultFromErrno(result.error);
    }
}

// Fills name and returns true, or returns false with name untouched when memory runs out. The
// strict comparison keeps room for the closing NUL: a text of strretTextSize - 1 bytes still fits,
// one byte more goes out as a wide string.
bool fillStrRet(const std::string& text, STRRET* name) {
    if (text.size() < strretTextSize) {
        name->uType = STRRET_CSTR;
        std::memcpy(name->cStr, text.c_str(), text.size() + 1);
        return true;
    }
    const std::u16string wide = toWide(text);
    // The receiver of a STRRET_WSTR frees the string with CoTaskMemFree, so it has to come from
    // the matching allocator.
    auto* copy = static_cast<char16_t*>(CoTaskMemAlloc((wide.size() + 1) * sizeof(char16_t)));
    if (!copy)
        return false;
    std::memcpy(copy, wide.c_str(), (wide.size() + 1) * sizeof(char16_t));
    name->uType = STRRET_WSTR;
    name->pOleStr = copy;
    return true;
}

} // namespace

std::string displayNameOf(const ResolvedItem& r, SHGDNF flags) {
    // The in-folder and editing flags win over the full path. For the entry /srv/a.txt,
    // SHGDN_FORPARSING alone gives "/srv/a.txt", while SHGDN_FORPARSING with SHGDN_INFOLDER gives
    // "a.txt": parsing stays true but fullPath is false.
    const bool inFolder = (flags & (SHGDN_INFOLDER | SHGDN_FOREDITING)) != 0;
    const bool fullPath = (flags & SHGDN_FORPARSING) != 0 && !inFolder;
    const bool parsing = (flags & SHGDN_FORPARSING) != 0;
    // Without an item the question is about the folder itself, which r.parent then describes.
    if (!r.hasItem) {
        switch (r.parent.kind) {
        case FolderLocation::Kind::Desktop:
            return fullPath
                       ? r.parent.path
                       : translatedText("ShellNames", QT_TRANSLATE_NOOP("ShellNames", "Desktop"));
        case FolderLocation::Kind::Computer:
            return parsing
                       ? computerParsingName
                       : translatedText("ShellNames", QT_TRANSLATE_NOOP("ShellNames", "Computer"));
        case FolderLocation::Kind::Directory:
            return fullPath ? r.parent.path : shownName(r.parent.path);
        }
    }
    const ItemView& item = r.item;
    switch (item.kind) {
    case ItemKind::Home:
        return fullPath ? r.path : shownName(r.path);
    case ItemKind::Computer:
        return parsing ? computerParsingName
                       : translatedText("ShellNames", QT_TRANSLATE_NOOP("ShellNames", "Computer"));
    case ItemKind::Volume: {
        // The in-folder parsing form of a volume is its whole mount path as well, unlike that of
        // an entry.
        if (parsing)
            return r.path;
        std::string shown = item.label.empty() ? shownName(r.path) : std::string(item.label);
        // An unlabelled volume at "/" shows as "Root (/)" in the untranslated text; one at
        // /media/usb shows as "usb (/media/usb)".
        if (shown.empty() || shown == "/")
            shown = translatedText("ShellNames", QT_TRANSLATE_NOOP("ShellNames", "Root"));
        return shown + " (" + r.path + ")";
    }
    case ItemKind::Entry:
        if (fullPath)
            return r.path;
        // A label is only for show. Parsing needs the real file name, so it skips the label.
        if (parsing || item.label.empty())
            return std::string(item.name);
        return std::string(item.label);
    }
    return {};
}

// Leaves *list null unless it succeeds. The path is normalised as text before anything is looked
// up, then placed under Home or under the best matching volume of Computer.
HRESULT parseAbsolutePath(const std::string& path, LPITEMIDLIST* list) {
    *list = nullptr;
    // The list begins with Computer by default; the Home branch below replaces these bytes instead
    // of adding to them.
    std::string bytes = encodeItemBytes(computerItem());
    if (path == computerParsingName)
        return handOut(bytes, list);
    if (path.empty() || path[0] != '/')
        return E_INVALIDARG;
    const std::vector<std::string> parts = normalisedComponents(path);
    std::string normalised;
    for (const std::string& part : parts)
        normalised += "/" + part;
    // Paths such as "/" or "/.." leave no components and stand for the root.
    if (normalised.empty())
        normalised = "/";

    // A path inside the home folder opens under Home, where the tree shows it first; the home
    // folder "/" would swallow every path, so it leaves all of them to Computer.
    const std::vector<std::string> homeParts = normalisedComponents(currentShellPaths().home);
    // With the home folder /home/ann, the path /home/ann/docs matches two components, so
    // appendEntries starts at index 2 and adds only "docs" after Home.
    if (!homeParts.empty() && isPrefixOf(homeParts, parts)) {
        std::string home;
        for (const std::string& part : homeParts)
            home += "/" + part;
        struct stat st {};
        // appendEntries checks only what lies below the home folder, so the folder itself is
        // checked here; otherwise its own path would succeed even if it were gone.
        if (stat(home.c_str(), &st) != 0)
            return hresultFromErrno(errno);
        if (!S_ISDIR(st.st_mode))
            return hresultFromErrno(ENOTDIR);
        bytes = encodeItemBytes(homeItem());
        if (const HRESULT hr = appendEntries(home, parts, homeParts.size(), bytes); FAILED(hr))
            return hr;
        return handOut(bytes, list);
    }

    // The volume with the longest mount path that is a whole-component prefix of the path.
    const std::vector<Volume> volumes = currentVolumes();
    // volumesFromMountInfo puts "/" first, so the vector is not empty and the root is the
    // fallback. It has to be the starting value, because the test below accepts "/" only for the
    // path "/" itself.
    const Volume* best = &volumes.front();
    for (const Volume& volume : volumes) {
        const std::string& mount = volume.mountPath;
        // The slash after the mount path keeps /mnt/a from claiming /mnt/ab.
        const bool prefix = normalised == mount ||
                            (normalised.compare(0, mount.size(), mount) == 0 &&
                             normalised.size() > mount.size() && normalised[mount.size()] == '/');
        if (prefix && mount.size() > best->mountPath.size())
            best = &volume;
    }
    struct stat st {};
    // A path that is just the mount point adds no entries below, so this is the only check that it
    // exists.
    if (stat(best->mountPath.c_str(), &st) != 0)
        return hresultFromErrno(errno);
    bytes += encodeItemBytes(volumeItem(*best));
    // The number of components the volume already covers: for /media/usb it is 2, so /media/usb/x
    // continues with parts[2], "x".
    const std::size_t depth = best->mountPath == "/" ? 0 : splitPath(best->mountPath).size();
    if (const HRESULT hr = appendEntries(best->mountPath, parts, depth, bytes); FAILED(hr))
        return hr;
    return handOut(bytes, list);
}

ShellFolder* ShellFolder::from(IShellFolder* folder) {
    return dynamic_cast<ShellFolder*>(folder);
}

// Only the desktop takes absolute text. Other text is looked up as a path relative to this
// folder's directory, and the list returned is relative to this folder too.
HRESULT ShellFolder::ParseDisplayName(HWND, IBindCtx*, const char16_t* name, ULONG* eaten,
                                      LPITEMIDLIST* item, ULONG* attributes) {
    if (!item)
        return E_POINTER;
    *item = nullptr;
    if (!name || !*name)
        return E_INVALIDARG;
    const std::u16string_view wide(name);
    const std::string text = toNarrow(wide);
    HRESULT hr;
    if (location_.kind == FolderLocation::Kind::Desktop &&
        (text[0] == '/' || text.compare(0, 2, "::") == 0)) {
        // Computer has no directory in which to look names up, and a list for an absolute path
        // would not be relative to a directory folder, so both are refused.
        hr = parseAbsolutePath(text, item);
    } else if (text[0] == '/' || location_.kind == FolderLocation::Kind::Computer) {
        hr = E_INVALIDARG;
    } else {
        const std::vector<std::string> parts = splitPath(text);
        // The components are not normalised on this route, and an identifier has to name an entry
        // of the folder it stands in, so the dot names are turned away.
        for (const std::string& part : parts)
            if (part == "." || part == "..")
                return E_INVALIDARG;
        std::string bytes;
        hr = appendEntries(location_.path, parts, 0, bytes);
        if (SUCCEEDED(hr))
            hr = handOut(bytes, item);
    }
    if (FAILED(hr))
        return hr;
    // Parsing takes the whole text or fails, so the count is the full length in UTF-16 units.
    if (eaten)
        *eaten = static_cast<ULONG>(wide.size());
    // The incoming bits say which attributes are wanted; with none set, the new list is not
    // resolved at all.
    if (attributes && *attributes) {
        ResolvedItem resolved;
        *attributes =
            resolveItem(location_, *item, resolved) ? attributesOf(resolved, *attributes) : 0;
    }
    return S_OK;
}

// Gathers up to two sources for the enumerator: fixed items known beforehand and an open directory
// stream. The desktop uses both, Computer only the first and a directory only the second.
HRESULT ShellFolder::EnumObjects(HWND owner, SHCONTF flags, IEnumIDList** enumerator) {
    if (!enumerator)
        return E_POINTER;
    *enumerator = nullptr;
    std::vector<ItemData> fixed;
    DirStream dir;
    switch (location_.kind) {
    case FolderLocation::Kind::Desktop:
        fixed = {homeItem(), computerItem()};
        // A desktop without a directory still holds Home and Computer.
        dir.reset(opendir(location_.path.c_str()));
        break;
    case FolderLocation::Kind::Computer:
        for (const Volume& volume : currentVolumes())
            fixed.push_back(volumeItem(volume));
        break;
    case FolderLocation::Kind::Directory: {
        UniqueFd fd = openDirectory(location_.path);
        if (fd)
            dir.reset(fdopendir(fd.get()));
        if (!dir) {
            // Saved at once, since the calls that build and show the message may change errno.
            const int error = errno;
            if (owner)
                shellMessages().showError(
                    owner, QT_TRANSLATE_NOOP("ShellMessages", "Open folder"),
                    translatedText(
                        "ShellMessages",
                        QT_TRANSLATE_NOOP("ShellMessages", "Cannot open folder \"%1\": %2."),
                        {location_.path, std::strerror(error)}));
            return hresultFromErrno(error);
        }
        // After a successful fdopendir the stream owns the descriptor. Without the release it
        // would be closed twice; on the failure path above, fd still owns and closes it.
        fd.release();
        break;
    }
    }
    *enumerator = new ItemEnumerator(std::move(fixed), location_.path, std::move(dir), flags);
    return S_OK;
}

HRESULT ShellFolder::BindToObject(LPCITEMIDLIST item, IBindCtx*, REFIID riid, void** object) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    ResolvedItem resolved;
    // An empty list names this folder itself, which is not something to bind to below it.
    if (!resolveItem(location_, item, resolved) || !resolved.hasItem)
        return E_INVALIDARG;
    if (!resolved.item.isFolder())
        return hresultFromErrno(ENOTDIR);
    auto* folder = new ShellFolder(resolved.asFolder());
    const HRESULT hr = folder->QueryInterface(riid, object);
    // Gives up the reference held since creation. The caller keeps the one QueryInterface added;
    // if that call failed, the object goes away here.
    folder->Release();
    return hr;
}

HRESULT ShellFolder::CompareIDs(LPARAM column, LPCITEMIDLIST a, LPCITEMIDLIST b) {
    // The low 16 bits hold the column, and only column 0 has an order. The bits above are flags
    // and are ignored.
    if (!a || !b || (column & 0xFFFF) != 0)
        return E_INVALIDARG;
    const auto* pa = reinterpret_cast<const std::uint8_t*>(a);
    const auto* pb = reinterpret_cast<const std::uint8_t*>(b);
    for (;;) {
        const std::uint16_t cba = itemIdSize(pa), cbb = itemIdSize(pb);
        // A list that ends first sorts before its continuation: if only a has ended, 0 - 1 gives
        // -1. If both end together, every level was equal and the result is 0.
        if (cba == 0 || cbb == 0)
            return compareResult((cba != 0) - (cbb != 0));
        ItemView va, vb;
        if (!decodeItem(pa, va) || !decodeItem(pb, vb))
            return E_INVALIDARG;
        if (const int order = compareItems(va, vb); order != 0)
            return compareResult(order);
        pa += cba;
        pb += cbb;
    }
}

HRESULT ShellFolder::GetAttributesOf(UINT count, LPCITEMIDLIST* items, SFGAOF* attributes) {
    if (!attributes)
        return E_POINTER;
    if (count == 0 || !items)
        return E_INVALIDARG;
    const SFGAOF asked = *attributes;
    // The mask can only shrink: a bit stays if every item has it, and each later item is asked
    // only about the bits still left. The caller's value is overwritten after the last item, so a
    // failure leaves it unchanged.
    SFGAOF common = asked;
    for (UINT i = 0; i < count; ++i) {
        ResolvedItem resolved;
        if (!resolveItem(location_, items[i], resolved, (common & SFGAO_HASSUBFOLDER) != 0))
            return E_INVALIDARG;
        common &= attributesOf(resolved, common);
    }
    *attributes = common;
    return S_OK;
}

HRESULT ShellFolder::GetUIObjectOf(HWND owner, UINT count, LPCITEMIDLIST* items, REFIID riid, UINT*,
                                   void** object) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (count == 0 || !items)
        return E_INVALIDARG;
    // The interface asked for selects the factory, so a new kind of UI object is added there and
    // not in this method.
    const UiObjectFactory make = uiObjectFactory(riid);
    if (!make)
        return E_NOINTERFACE;
    return make(owner, this, count, items, object);
}

// Tries the cheap answers first: an offset into the caller's list, then a path written straight
// into the buffer, and last a built string. The shortcuts must give the same text as displayNameOf
// for the same flags.
HRESULT ShellFolder::GetDisplayNameOf(LPCITEMIDLIST item, SHGDNF flags, STRRET* name) {
    if (!name)
        return E_POINTER;
    ResolvedItem resolved;
    if (!resolveItem(location_, item, resolved, false))
        return E_INVALIDARG;
    const bool fullPath =
        (flags & SHGDN_FORPARSING) && !(flags & (SHGDN_INFOLDER | SHGDN_FOREDITING));
    if (resolved.hasItem && resolved.item.kind == ItemKind::Entry && !fullPath &&
        (resolved.item.label.empty() || (flags & SHGDN_FORPARSING))) {
        // The name lies NUL-terminated inside the identifier: answer with its place.
        name->uType = STRRET_OFFSET;
        // The offset counts from the start of the whole list: an identifier at byte 20 with its
        // name 12 bytes in gives 32. The caller needs the list to read the name.
        name->uOffset = static_cast<UINT>(resolved.itemOffset + resolved.item.nameOffset);
        return S_OK;
    }
    // The path of a child entry, the common question of a file list, without building strings.
    if (fullPath && resolved.hasItem && resolved.itemOffset == 0 &&
        resolved.item.kind == ItemKind::Entry && location_.kind != FolderLocation::Kind::Computer &&
        writeChildPath(location_.path, resolved.item.name, name->cStr, sizeof name->cStr)) {
        // writeChildPath has already filled cStr, so only the type is left to set.
        name->uType = STRRET_CSTR;
        return S_OK;
    }
    // The first call passed false as its last argument; displayNameOf may read the path, so the
    // list is resolved again with the default.
    resolveItem(location_, item, resolved);
    // Names that fit the narrow buffer are answered in it; longer ones as a wide string.
    const std::string text = displayNameOf(resolved, flags);
    return fillStrRet(text, name) ? S_OK : E_OUTOFMEMORY;
}

HRESULT ShellFolder::SetNameOf(HWND owner, LPCITEMIDLIST item, const char16_t* name, SHGDNF,
                               LPITEMIDLIST* newItem) {
    if (newItem)
        *newItem = nullptr;
    ResolvedItem resolved;
    // Only a direct child can be renamed: a nonzero itemOffset means that the item lies deeper in
    // the list.
    if (!name || !resolveItem(location_, item, resolved) || !resolved.hasItem ||
        resolved.itemOffset != 0)
        return E_INVALIDARG;
    const std::string newName = toNarrow(name);
    if (resolved.item.kind != ItemKind::Entry) {
        if (owner)
            shellMessages().showError(
                owner, QT_TRANSLATE_NOOP("ShellMessages", "Rename"),
                translatedText(
                    "ShellMessages",
                    QT_TRANSLATE_NOOP("ShellMessages",
                                      "Cannot rename \"%1\": this item cannot be renamed."),
                    {displayNameOf(resolved, SHGDN_NORMAL)}));
        return E_ACCESSDENIED;
    }
    const std::string& dir = resolved.parent.path;
    const std::string oldName(resolved.item.name);
    // A link file is shown by its Name= and keeps the suffix that makes it one: the typed text
    // names the file "<text>.desktop" and becomes its Name=.
    // A typed name that no entry may have ("", ".", "..") goes to the rename as it is, which
    // refuses it as for any item.
    const bool linkFile = resolved.item.is(itemflag::linkFile);
    const bool entryName = !newName.empty() && newName != "." && newName != "..";
    // Without the entryName test an empty text would become ".desktop", a valid file name, and the
    // rename would no longer refuse it.
    const std::string fileName = linkFile && entryName ? newName + ".desktop" : newName;
    const RenameResult result = renameInFolder(dir, oldName, fileName);
    if (!result.ok()) {
        if (owner)
            shellMessages().showError(
                owner, QT_TRANSLATE_NOOP("ShellMessages", "Rename"),
                translatedText(
                    "ShellMessages",
                    QT_TRANSLATE_NOOP("ShellMessages", "Cannot rename \"%1\" to \"%2\": %3."),
                    {resolved.path, fileName, renameRefusal(result)}));
        return renameHresult(result);
    }
    int error = 0;
    // Runs after the rename, hence the path with the new file name. The typed text is written
    // without the suffix: "Web" gives the file Web.desktop and the name "Web".
    if (linkFile && !setLinkFileName(path::join(dir, fileName), newName, error)) {
        // The name and the file go together: the file takes its old name back.
        renameInFolder(dir, fileName, oldName);
        if (owner)
            shellMessages().showError(
                owner, QT_TRANSLATE_NOOP("ShellMessages", "Rename"),
                translatedText(
                    "ShellMessages",
                    QT_TRANSLATE_NOOP(
                        "ShellMessages",
                        "Cannot rename \"%1\" to \"%2\": its name cannot be written: %3."),
                    {resolved.path, fileName, std::strerror(error)}));
        return hresultFromErrno(error);
    }
    if (!newItem)
        return S_OK;
    ItemData data;
    // The old identifier still holds the old name, so the entry is read again under its new one.
    if (!describeEntry(AT_FDCWD, dir, fileName, data, error))
        return hresultFromErrno(error);
    *newItem = encodeItem(data);
    return *newItem ? S_OK : E_OUTOFMEMORY;
}

HRESULT ShellFolder::GetIconOf(LPCITEMIDLIST item, UINT flags, int* index) {
    if (!index)
        return E_POINTER;
    *index = -1;
    ResolvedItem resolved;
    if (!resolveItem(location_, item, resolved, false))
        return E_INVALIDARG;
    // An empty list holds no item to take an icon from, so the desktop's icon is given.
    if (!resolved.hasItem)
        *index = desktopIconIndex();
    else
        *index = iconIndexOf(resolved.item, (flags & GIL_OPENICON) != 0);
    return S_OK;
}

bool ShellFolder::sortKeyOf(LPCITEMIDLIST item, std::string& key) {
    key.clear();
    ItemView view;
    // A key stands for one identifier, so the size right after the first must be the 0 that ends
    // the list. On false the key stays empty.
    if (!item || !decodeItem(item, view) ||
        itemIdSize(reinterpret_cast<const std::uint8_t*>(item) + itemIdSize(item)) != 0)
        return false;
    // The qualifier is needed because the member of the same name hides the free function.
    platform::sortKeyOf(view, key);
    return true;
}

bool shellSortKeyOf(IShellFolder* folder, LPCITEMIDLIST item, std::string& key) {
    // Cleared here as well, because for a foreign folder the member function is not reached.
    key.clear();
    return ShellFolder::from(folder) && ShellFolder::sortKeyOf(item, key);
}

} // namespace platform
