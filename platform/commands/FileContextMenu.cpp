/*
 * Builds and runs the context menu for a selection of shell items. create takes a snapshot of each
 * item: its id bytes, names, path, attributes, what to open and where to paste. QueryContextMenu
 * adds the commands at fixed offsets from the caller's first id and grays those that available
 * refuses. InvokeCommand gets such an offset back, asks available again and passes control to the
 * method for that command. These methods work from the snapshot, show failures through report, and
 * return S_FALSE when the user backs out.
 */
#include "platform/commands/FileContextMenu.h"

#include "platform/commands/ClipboardFiles.h"
#include "platform/commands/CommandOffsets.h"
#include "platform/commands/FileTransfer.h"
#include "platform/commands/ItemProperties.h"
#include "platform/commands/Launcher.h"
#include "platform/commands/PropertiesViewer.h"
#include "platform/commands/RenamePrompt.h"
#include "platform/commands/Trash.h"
#include "platform/fs/PathText.h"
#include "platform/shell/DisplayName.h"
#include "platform/shell/LinkFile.h"
#include "platform/shell/ShellMessages.h"
#include "platform/text/FileUrl.h"
#include "platform/text/TranslatedText.h"
#include "platform/text/WideText.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// A paste that runs longer than this shows its progress.
constexpr qint64 progressDelayMs = 500;
// Bounds the search for a free name in createLinks, so that a folder full of such names ends in an
// error.
constexpr int maxLinkNames = 1000;
// Longer schemes are not shown in a message, which a link file's author would then fill.
constexpr std::size_t maxSchemeLength = 32;

// Copies an item-identifier list as raw bytes; the list must be non-null and terminated. Each
// entry begins with its size, which is also the step to the next entry, and a size of 0 ends the
// list. Entries of 10 and 6 bytes give a size of 16 and a copy of 18 bytes: the last 2 are the
// terminator, without which rename could not pass the copy on as a list.
std::string listBytes(LPCITEMIDLIST list) {
    const auto* start = reinterpret_cast<const char*>(list);
    std::size_t size = 0;
    while (const std::uint16_t cb = itemIdSize(start + size))
        size += cb;
    return std::string(start, size + 2);
}

// stat follows symbolic links, so a link to a folder counts as one; a path that cannot be examined
// does not.
bool isDirectory(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The scheme of `url` in lower case, or empty when it has none.
std::string schemeOf(const std::string& url) {
    const std::size_t colon = url.find(':');
    // A colon beyond byte 32 counts as no scheme at all, and create then records the scheme as
    // "unknown".
    if (colon == std::string::npos || colon == 0 || colon > maxSchemeLength)
        return {};
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme) {
        // The cast is needed because isalnum does not accept negative values, which bytes above
        // 0x7F may be as plain char. A slash is rejected too, so "/a:b" has no scheme.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return {};
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return scheme;
}

// Whether open may hand a link file's `url` to the desktop: a local file or a web page only.
bool isOpenableLinkUrl(const std::string& url) {
    const std::string scheme = schemeOf(url);
    if (scheme == "http" || scheme == "https")
        return url.compare(scheme.size(), 3, "://") == 0 && url.size() > scheme.size() + 3;
    std::string path;
    return scheme == "file" && pathFromFileUrl(url, path);
}

// Without an owner window nothing is shown, and the caller learns of the failure from the result
// alone.
void report(HWND owner, const char* title, const std::string& text) {
    if (owner)
        shellMessages().showError(owner, title, text);
}

} // namespace

// Reads everything the commands need while the menu object is made. One null item, or one whose
// attributes cannot be read, fails the whole call; the ComPtr then drops the half-built menu and
// *object stays null. Only detach at the end passes the object to the caller.
HRESULT FileContextMenu::create(HWND, IShellFolder* folder, UINT count, LPCITEMIDLIST* items,
                                void** object) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (!folder || !items || count == 0)
        return E_INVALIDARG;
    ComPtr<FileContextMenu> menu = ComPtr<FileContextMenu>::adopt(new FileContextMenu(folder));
    for (UINT i = 0; i < count; ++i) {
        LPCITEMIDLIST list = items[i];
        if (!list)
            return E_INVALIDARG;
        Item item;
        // The mask goes in as the attributes asked for and comes back as those the item has.
        item.attributes = SFGAO_CAPABILITYMASK | SFGAO_FOLDER | SFGAO_FILESYSTEM | SFGAO_LINK;
        if (FAILED(folder->GetAttributesOf(1, &list, &item.attributes)))
            return E_INVALIDARG;
        item.id = listBytes(list);
        readDisplayName(folder, list, SHGDN_NORMAL, item.displayName);
        readDisplayName(folder, list, SHGDN_INFOLDER | SHGDN_FOREDITING, item.name);
        // Items outside the file system keep an empty path, which makes allHave refuse them.
        if (item.attributes & SFGAO_FILESYSTEM)
            readDisplayName(folder, list, SHGDN_FORPARSING, item.path);
        if (!item.path.empty()) {
            item.openUrl = fileUrlFromPath(item.path);
            LinkFile link;
            // A folder is pasted into directly. A link file can instead supply the URL to open,
            // the folder to paste into, or both.
            if (item.attributes & SFGAO_FOLDER) {
                item.pasteFolder = item.path;
            } else if ((item.attributes & SFGAO_LINK) && mayBeLinkFile(item.path) &&
                       readLinkFileAt(AT_FDCWD, item.path, link)) {
                if (!link.url.empty())
                    item.openUrl = link.url;
                // openUrl keeps the refused URL, so Open is not grayed; open() then finds
                // refusedScheme and tells the user why nothing happens.
                if (!link.url.empty() && !isOpenableLinkUrl(link.url)) {
                    item.refusedScheme = schemeOf(link.url);
                    // An empty refusedScheme means that opening is allowed, so a URL without a
                    // readable scheme needs a word here.
                    if (item.refusedScheme.empty())
                        item.refusedScheme = "unknown";
                }
                // A link to a plain file, or to a target that is gone, leaves pasteFolder empty,
                // and the menu then has no paste item.
                if (!link.targetPath.empty() && isDirectory(link.targetPath))
                    item.pasteFolder = link.targetPath;
            }
        }
        menu->items_.push_back(std::move(item));
    }
    *object = static_cast<IContextMenu*>(menu.detach());
    return S_OK;
}

// Each item must have all the bits asked for, hence the comparison with the whole mask, and also a
// path, since the commands that rely on this work on files.
bool FileContextMenu::allHave(SFGAOF attributes) const {
    for (const Item& item : items_) {
        if ((item.attributes & attributes) != attributes || item.path.empty())
            return false;
    }
    return true;
}

// Items without a path would give empty strings; the clipboard commands get here only after
// allHave has ruled those out.
std::vector<std::string> FileContextMenu::paths() const {
    std::vector<std::string> result;
    for (const Item& item : items_)
        result.push_back(item.path);
    return result;
}

// Serves both to gray menu items and to refuse commands, so the two cannot disagree on the rule.
// Paste, rename and properties need exactly one item.
bool FileContextMenu::available(UINT offset) const {
    const bool single = items_.size() == 1;
    switch (offset) {
    case command::open:
        // A single item without a URL disables Open for the whole selection.
        for (const Item& item : items_) {
            if (item.openUrl.empty())
                return false;
        }
        return true;
    case command::cut:
        return allHave(SFGAO_CANMOVE);
    case command::copy:
        return allHave(SFGAO_CANCOPY);
    case command::paste:
        // The formats on offer decide; the data is read only when the paste runs.
        return single && !items_[0].pasteFolder.empty() && clipboardMayHoldFiles();
    case command::createLink:
        return allHave(SFGAO_CANLINK);
    case command::remove:
        return allHave(SFGAO_CANDELETE);
    case command::rename:
        return single && allHave(SFGAO_CANRENAME);
    case command::properties:
        return single && allHave(SFGAO_HASPROPSHEET);
    default:
        return false;
    }
}

// Returns one more than the highest offset used, not the number of items added. With a first id of
// 100 and room for all commands, the Send To placeholder (offset 27) takes id 127 and the result
// is 28, so the caller's next free id is 128. Offsets that do not fit the caller's range are left
// out.
HRESULT FileContextMenu::QueryContextMenu(HMENU menu, UINT indexMenu, UINT idCmdFirst,
                                          UINT idCmdLast, UINT flags) {
    // A negative count means that the menu handle is not usable.
    if (GetMenuItemCount(menu) < 0)
        return E_INVALIDARG;
    UINT position = indexMenu;
    UINT used = 0;
    auto fits = [&](UINT offset) {
        // The first test catches a sum that wraps: 0xFFFFFFF0 + 24 gives 8, which is below
        // idCmdFirst and would otherwise pass the upper limit.
        return idCmdFirst + offset >= idCmdFirst && idCmdFirst + offset <= idCmdLast;
    };
    auto add = [&](UINT offset, const char* caption) {
        if (!fits(offset))
            return;
        const UINT state = available(offset) ? MF_STRING : MF_STRING | MF_GRAYED;
        // position and used change only when the insertion succeeds, so a failed one leaves no gap
        // and claims no id.
        if (InsertMenuA(menu, position, MF_BYPOSITION | state, idCmdFirst + offset, caption)) {
            ++position;
            used = std::max(used, offset + 1);
        }
    };
    auto separator = [&] {
        // Separators take no command id, so used stays as it is.
        if (InsertMenuA(menu, position, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr))
            ++position;
    };
    add(command::open, command::openCaption);
    // The caller wants the default command only: the result is 1, or 0 if Open could not be added.
    if (flags & CMF_DEFAULTONLY)
        return used;
    separator();
    if (fits(command::sendToPlaceholder)) {
        // The submenu's items are left to whoever shows the menu; its grayed placeholder only
        // keeps the submenu from being empty.
        HMENU sendTo = CreatePopupMenu();
        AppendMenuA(sendTo, MF_STRING | MF_GRAYED, idCmdFirst + command::sendToPlaceholder,
                    command::sendToPlaceholderCaption);
        const UINT state = allHave(SFGAO_CANCOPY) ? 0 : MF_GRAYED;
        // With MF_POPUP the id argument carries the submenu's handle instead of a command id.
        if (InsertMenuA(menu, position, MF_BYPOSITION | MF_POPUP | state,
                        reinterpret_cast<UINT_PTR>(sendTo), command::sendToCaption)) {
            ++position;
            used = std::max(used, command::sendToPlaceholder + 1);
        } else {
            // An inserted submenu is destroyed along with its parent; this one has no parent and
            // must be destroyed here.
            DestroyMenu(sendTo);
        }
        // Kept inside the branch, so that a menu without Send To does not get two separators in a
        // row.
        separator();
    }
    add(command::cut, command::cutCaption);
    add(command::copy, command::copyCaption);
    // With nowhere to paste the item is left out altogether; with a folder but no files on the
    // clipboard, add grays it.
    if (items_.size() == 1 && !items_[0].pasteFolder.empty())
        add(command::paste, command::pasteCaption);
    separator();
    add(command::createLink, command::createLinkCaption);
    add(command::remove, command::removeCaption);
    add(command::rename, command::renameCaption);
    separator();
    add(command::properties, command::propertiesCaption);
    return static_cast<HRESULT>(used);
}

// The verb must be a numeric offset, the menu id less idCmdFirst; verbs given as strings are
// refused. The result is that of the command's own method.
HRESULT FileContextMenu::InvokeCommand(CMINVOKECOMMANDINFO* info) {
    if (!info || info->cbSize < sizeof(CMINVOKECOMMANDINFO) || !isOffsetVerb(info->lpVerb))
        return E_INVALIDARG;
    const auto offset = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(info->lpVerb));
    // Asked again because the clipboard may have changed since the menu was built. The methods
    // below count on it: the single-item ones use items_[0] without a check of their own.
    if (!available(offset))
        return E_INVALIDARG;
    HWND owner = info->hwnd;
    switch (offset) {
    case command::open:
        return open(owner);
    case command::cut:
        return toClipboard(true);
    case command::copy:
        return toClipboard(false);
    case command::paste:
        return paste(owner);
    case command::remove:
        return moveToTrash(owner);
    case command::createLink:
        return createLinks(owner);
    case command::rename:
        return rename(owner);
    case command::properties:
        return showProperties(owner);
    default:
        return E_INVALIDARG;
    }
}

// A failing item does not stop the ones after it. The result is that of the last failure, or S_OK
// if there was none.
HRESULT FileContextMenu::open(HWND owner) {
    HRESULT result = S_OK;
    for (const Item& item : items_) {
        // The item may have gone since it was listed; the opener would then fail somewhere the
        // user cannot see.
        struct stat st {};
        if (!item.path.empty() && stat(item.path.c_str(), &st) != 0) {
            // Saved at once, because the calls that build and show the message may overwrite
            // errno.
            const int error = errno;
            report(owner, QT_TRANSLATE_NOOP("ShellMessages", "Open"),
                   translatedText("ShellMessages",
                                  QT_TRANSLATE_NOOP("ShellMessages", "Cannot open \"%1\": %2."),
                                  {item.path, std::strerror(error)}));
            result = hresultFromErrno(error);
            continue;
        }
        if (!item.refusedScheme.empty()) {
            report(owner, QT_TRANSLATE_NOOP("ShellMessages", "Open"),
                   translatedText(
                       "ShellMessages",
                       QT_TRANSLATE_NOOP(
                           "ShellMessages",
                           "Cannot open \"%1\": the link points to an address of type \"%2\"; only "
                           "local files and web pages (http, https) are opened"),
                       {item.path, item.refusedScheme}));
            result = E_ACCESSDENIED;
            continue;
        }
        if (!launcher().open(owner, item.openUrl)) {
            report(owner, QT_TRANSLATE_NOOP("ShellMessages", "Open"),
                   translatedText("ShellMessages",
                                  QT_TRANSLATE_NOOP("ShellMessages",
                                                    "Cannot open \"%1\": no application opens it"),
                                  {item.path}));
            result = E_FAIL;
        }
    }
    return result;
}

// Nothing is moved here: a cut only marks the list, and the files stay where they are until a
// paste.
HRESULT FileContextMenu::toClipboard(bool cut) {
    putFilesOnClipboard({paths(), cut});
    return S_OK;
}

// Copies or moves the clipboard's files into the single item's pasteFolder. Gives S_OK when the
// transfer succeeds, S_FALSE when it is cancelled and E_FAIL otherwise.
HRESULT FileContextMenu::paste(HWND owner) {
    ClipboardFiles files;
    // Only an oversized list is told apart here; other failed reads leave paths empty and are
    // handled below. The shift by 20 in the message turns the limit of 64 << 20 bytes into 64.
    if (!filesOnClipboard(files) && files.tooLarge) {
        report(
            owner, QT_TRANSLATE_NOOP("ShellMessages", "Paste"),
            translatedText("ShellMessages",
                           QT_TRANSLATE_NOOP("ShellMessages",
                                             "Cannot paste into \"%1\": the clipboard's list "
                                             "of files is larger than %2 MiB"),
                           {items_[0].pasteFolder, std::to_string(maxClipboardListBytes >> 20)}));
        return E_FAIL;
    }
    if (files.paths.empty()) {
        // A URL list of no local file, or an owner that gave the clipboard up meanwhile.
        report(owner, QT_TRANSLATE_NOOP("ShellMessages", "Paste"),
               translatedText(
                   "ShellMessages",
                   QT_TRANSLATE_NOOP("ShellMessages",
                                     "Cannot paste into \"%1\": the clipboard holds no files"),
                   {items_[0].pasteFolder}));
        return E_FAIL;
    }
    std::unique_ptr<QProgressDialog> progress;
    QElapsedTimer clock;
    clock.start();
    // The transfer calls this as it proceeds, and an answer of false asks it to stop. Without an
    // owner there is no dialog, and so no way to cancel.
    FileTransfer transfer([&](std::uint64_t done, std::uint64_t total) {
        if (!owner)
            return true;
        // The time is looked at only during a call, so the dialog appears at the first call after
        // 500 ms, and a quick paste shows none.
        if (!progress && clock.elapsed() >= progressDelayMs) {
            progress = std::make_unique<QProgressDialog>(
                QCoreApplication::translate("FileContextMenu", "Pasting files..."),
                QCoreApplication::translate("FileContextMenu", "Cancel"), 0, 1000, owner);
            progress->setWindowTitle(QCoreApplication::translate("ShellMessages", "Paste"));
            progress->setWindowModality(Qt::WindowModal);
            // The dialog has a delay of its own before it shows; the wait has already been done
            // here, so that one is switched off.
            progress->setMinimumDuration(0);
        }
        if (!progress)
            return true;
        // Scales to the dialog's range of 0 to 1000, as 64-bit totals may not fit an int: 3 of 12
        // gives 250. A total of 0 must not reach the division. For a modal dialog setValue also
        // processes events, which lets a click on Cancel be seen in the next line.
        progress->setValue(total ? static_cast<int>(done * 1000 / total) : 0);
        return !progress->wasCanceled();
    });
    const FileTransfer::Result result =
        transfer.paste(files.paths, items_[0].pasteFolder, files.cut);
    // The window-modal dialog goes before a message is shown on the same owner.
    progress.reset();
    if (!result.error.empty())
        report(owner, QT_TRANSLATE_NOOP("ShellMessages", "Paste"), result.error);
    // Returning here leaves a cut on the clipboard, so the user can paste it again.
    if (result.cancelled)
        return S_FALSE;
    if (!result.ok())
        return E_FAIL;
    // The cut items are no longer where the clipboard says.
    if (files.cut)
        clearClipboard();
    return S_OK;
}

// Asks once for the whole selection; without an owner the items go to the trash with no question.
// A failure is reported for its own item and the rest are still tried.
HRESULT FileContextMenu::moveToTrash(HWND owner) {
    if (owner) {
        const std::string question =
            items_.size() == 1
                ? translatedText("ShellMessages",
                                 QT_TRANSLATE_NOOP("ShellMessages", "Move \"%1\" to the trash?"),
                                 {items_[0].displayName})
                : translatedText(
                      "ShellMessages",
                      QT_TRANSLATE_N_NOOP("ShellMessages", "Move these %n items to the trash?"), {},
                      static_cast<int>(items_.size()));
        if (!shellMessages().confirm(owner, QT_TRANSLATE_NOOP("ShellMessages", "Delete"), question))
            return S_FALSE;
    }
    HRESULT result = S_OK;
    for (const Item& item : items_) {
        std::string error;
        // Qualified, because the method's own name hides the free function here.
        if (!platform::moveToTrash(item.path, error)) {
            report(owner, QT_TRANSLATE_NOOP("ShellMessages", "Delete"), error);
            result = E_FAIL;
        }
    }
    return result;
}

// Puts a symbolic link beside each item, going on to the next item after a failure.
HRESULT FileContextMenu::createLinks(HWND owner) {
    HRESULT result = S_OK;
    for (const Item& item : items_) {
        const std::string folder = path::parentOf(item.path);
        // A path with no last component falls back on the display name.
        const std::string base =
            "Link to " + (path::lastComponent(item.path).empty() ? item.displayName
                                                                 : path::lastComponent(item.path));
        // Starting with EEXIST lets the loop run the first time. symlink itself reports a taken
        // name, so no separate check can go stale before the link is made. For "a" the names tried
        // are "Link to a", "Link to a (2)" and so on up to 1000, after which EEXIST remains and is
        // reported.
        int error = EEXIST;
        for (int n = 1; n <= maxLinkNames && error == EEXIST; ++n) {
            const std::string name = n == 1 ? base : base + " (" + std::to_string(n) + ")";
            const std::string link = path::join(folder, name);
            error = symlink(item.path.c_str(), link.c_str()) == 0 ? 0 : errno;
        }
        if (error != 0) {
            report(owner, QT_TRANSLATE_NOOP("ShellMessages", "Create link"),
                   translatedText(
                       "ShellMessages",
                       QT_TRANSLATE_NOOP("ShellMessages", "Cannot create a link to \"%1\": %2"),
                       {item.path, std::strerror(error)}));
            result = E_FAIL;
        }
    }
    return result;
}

// Asks for the new name and leaves the renaming to the folder. The snapshot in items_ is not
// updated, so afterwards this object still holds the old name and path.
HRESULT FileContextMenu::rename(HWND owner) {
    const Item& item = items_[0];
    std::string newName;
    if (!renamePrompt().askNewName(owner, item.name, newName))
        return S_FALSE;
    const std::u16string wide = toWide(newName);
    // An empty conversion is reported as a name that is too long and does not reach the folder.
    if (wide.empty()) {
        report(owner, QT_TRANSLATE_NOOP("ShellMessages", "Rename"),
               translatedText("ShellMessages",
                              QT_TRANSLATE_NOOP("ShellMessages",
                                                "Cannot rename \"%1\": the new name is too long"),
                              {item.path}));
        return E_INVALIDARG;
    }
    // item.id is the terminated copy made by listBytes, so its bytes can stand in for the caller's
    // list, which may be gone by now. The null argument means that the item's new id is not asked
    // for.
    return folder_->SetNameOf(owner, reinterpret_cast<LPCITEMIDLIST>(item.id.data()), wide.c_str(),
                              SHGDN_NORMAL, nullptr);
}

HRESULT FileContextMenu::showProperties(HWND owner) {
    ItemProperties properties;
    std::string error;
    // All properties are read before the viewer opens, so a failure gives a message in place of a
    // half-filled view.
    if (!readItemProperties(items_[0].path, properties, error)) {
        report(owner, QT_TRANSLATE_NOOP("ShellMessages", "Properties"), error);
        return E_FAIL;
    }
    propertiesViewer().show(owner, properties);
    return S_OK;
}

} // namespace platform
