/*
 * Shows the shell's context menu for a set of items and runs what the user picks, or runs one
 * fixed command on an item without showing a menu. Popup copies the items, has the shell fill a
 * menu, lets FillSendTo add the Send To entries, appends the extra commands and then sorts the
 * returned id by range. A Send To choice runs in two steps: a command on the picked items, then
 * paste on the target, which RunSendTo finds by counting through the folder again. Shell commands
 * from both paths end in InvokeVerb, which reports a failure to the user.
 */
#include "shell_menu/TContextMenuEx.h"

#include "platform/com/ComPtr.h"
#include "platform/commands/IContextMenu.h"
#include "platform/shell/ShellApi.h"
#include "shell_ids/IdList.h"
#include "shell_ids/ShellQueries.h"
#include "shell_menu/MenuMessages.h"
#include "shell_menu/PackedItemTable.h"

#include <array>
#include <memory>

namespace {

constexpr int maxItems = PackedItemTable::maxItems;
constexpr UINT lastCommandId = 0x7FFF;
constexpr UINT skippedStates = MF_GRAYED | MF_DISABLED | MF_SEPARATOR;
constexpr SFGAOF attributesAsked =
    SFGAO_CAPABILITYMASK | SFGAO_DISPLAYATTRMASK | SFGAO_CONTENTSMASK;
// Index of the paste row and also the highest index InvokeItemCommand accepts, so it must stay the
// last row of commandTable.
constexpr std::uint8_t pasteRow = 5;

// A row of the fixed command table: the shell command (its offset) and the attribute the item
// must have for it.
struct CommandRow {
    UINT offset;
    SFGAOF required;
};
// Callers choose a row by its index, so the order is part of the interface. Paste requires no
// attribute; InvokeItemCommand checks the menu for it instead.
constexpr std::array<CommandRow, 6> commandTable = {{
    {platform::command::createLink, SFGAO_CANLINK},
    {platform::command::remove, SFGAO_CANDELETE},
    {platform::command::properties, SFGAO_HASPROPSHEET},
    {platform::command::cut, SFGAO_CANMOVE},
    {platform::command::copy, SFGAO_CANCOPY},
    {platform::command::paste, 0},
}};

// Translated where shown (QtMenuMessages).
const char* const failedText = QT_TRANSLATE_NOOP("MenuMessages", " InvokeCommand failed! ");
const char* const failedCaption =
    QT_TRANSLATE_NOOP("MenuMessages", " TContextMenuEx component version 2.05");

struct MenuDestroyer {
    void operator()(MenuHandle* menu) const { DestroyMenu(menu); }
};
using MenuPtr = std::unique_ptr<MenuHandle, MenuDestroyer>;

// One list handed out by the shell, freed through the given allocator when it goes.
class AllocatedList {
public:
    explicit AllocatedList(IMalloc* allocator) : allocator_(allocator) {}
    // If nothing was put, list_ is null, which IMalloc::Free ignores.
    ~AllocatedList() { allocator_->Free(list_); }
    AllocatedList(const AllocatedList&) = delete;
    AllocatedList& operator=(const AllocatedList&) = delete;
    // For one call only: a second list written here would replace the first without freeing it.
    // The loops below therefore make a new AllocatedList each round.
    LPITEMIDLIST* put() { return &list_; }
    LPITEMIDLIST get() const { return list_; }

private:
    IMalloc* allocator_;
    LPITEMIDLIST list_ = nullptr;
};

// The shell's context menu object for `count` items of `folder`, and a new popup menu it has
// filled with its commands (ids firstCommandId..lastCommandId). False, with nothing kept, when
// any step fails.
bool shellMenuFor(HWND owner, IShellFolder* folder, UINT count, LPCITEMIDLIST* items,
                  ComPtr<IContextMenu>& menuObject, MenuPtr& menu) {
    if (FAILED(folder->GetUIObjectOf(owner, count, items, IID_IContextMenu, nullptr,
                                     menuObject.putVoid())) ||
        !menuObject)
        return false;
    menu.reset(CreatePopupMenu());
    return menu && SUCCEEDED(menuObject->QueryContextMenu(
                       menu.get(), 0, TContextMenuEx::firstCommandId, lastCommandId, CMF_EXPLORE));
}

} // namespace

TContextMenuEx::TContextMenuEx(QObject* owner) : QObject(owner) {}
TContextMenuEx::~TContextMenuEx() = default;

void TContextMenuEx::setCMFileName(const QStringList* lines) {
    if (lines)
        cmFileName_ = *lines;
}

// Returns the 1-based place of the first active item whose caption has `text` at the 1-based byte
// `position`, or -1. With "(&N)" and 5, "ABCD(&N)" matches (found = 4, p = 5) but "ABC(&N)" does
// not. Position 0 would match captions that lack the text.
int TContextMenuEx::FindMenuItem(HMENU menu, const std::string& text, int position) {
    const int count = GetMenuItemCount(menu);
    for (int i = 1; i <= count; ++i) {
        const UINT at = static_cast<UINT>(i - 1);
        // A missing item answers 0xFFFFFFFF, which is kept whole so that the test of skippedStates
        // passes over it.
        UINT state = GetMenuState(menu, at, MF_BYPOSITION);
        // An item opening a submenu has its submenu's item count in the high byte, which must
        // not be read as state bits (a count of 8 would look like a separator).
        if (state != 0xFFFFFFFFu && (state & MF_POPUP))
            state &= 0xFF;
        if (state & skippedStates)
            continue;
        char buffer[256];
        const int length = GetMenuStringA(menu, at, buffer, 255, MF_BYPOSITION);
        const std::string caption(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
        const std::size_t found = caption.find(text);
        const int p = found == std::string::npos ? 0 : static_cast<int>(found) + 1;
        if (p == position)
            return i;
    }
    return -1;
}

// `verb` is the command's offset from the first id given to QueryContextMenu, not the menu id
// itself.
bool TContextMenuEx::InvokeVerb(IContextMenu* menuObject, HWND owner, UINT verb) {
    CMINVOKECOMMANDINFO info{};
    info.cbSize = sizeof(CMINVOKECOMMANDINFO);
    info.fMask = 0;
    info.hwnd = owner;
    info.lpVerb = verbFromOffset(verb);
    info.nShow = SW_SHOWNORMAL;
    if (FAILED(menuObject->InvokeCommand(&info))) {
        menuMessages().showInformation(failedText, failedCaption);
        return false;
    }
    return true;
}

bool TContextMenuEx::Popup(HWND owner, IShellFolder* parent, LPCITEMIDLIST items, int count,
                           QPoint screenPoint) {
    // Holds a reference for the whole call, because the modal menu and the commands run other code
    // that could release the caller's.
    const ComPtr<IShellFolder> parentHeld(parent);
    if (!owner || !parent || !items || count < 1 || count > maxItems)
        return false;
    ComPtr<IShellFolder> desktop;
    if (FAILED(SHGetDesktopFolder(desktop.put())) || !desktop)
        return false;
    ComPtr<IMalloc> allocator;
    if (FAILED(SHGetMalloc(allocator.put())) || !allocator)
        return false;
    // Declared after the allocator and so destroyed before it, while the copies can still be
    // freed.
    PackedItemTable table(allocator.get());
    if (!table.unpack(items, count))
        return false;
    ComPtr<IContextMenu> menuObject;
    MenuPtr menu;
    if (!shellMenuFor(owner, parent, static_cast<UINT>(count), table.data(), menuObject, menu))
        return false;
    const PopupContext context{owner, desktop.get(), allocator.get()};
    // Done before the extra commands are appended, so that one of their captions cannot be taken
    // for the Send To item.
    bool sendTo = FillSendTo(menu.get(), context);
    if (!extra_.empty()) {
        AppendMenuA(menu.get(), MF_SEPARATOR, 0, nullptr);
        for (std::size_t i = 0; i < extra_.size(); ++i)
            AppendMenuA(menu.get(), MF_STRING, extraFirstId + static_cast<UINT>(i),
                        extra_[i].caption.c_str());
    }
    // With TPM_RETURNCMD the call returns the chosen id instead of posting it to the owner, and 0
    // when the menu is dismissed.
    UINT id =
        static_cast<UINT>(TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON,
                                         screenPoint.x(), screenPoint.y(), 0, owner, nullptr));
    // The lower bound is tested first because the unsigned subtraction would wrap for smaller ids.
    if (id >= extraFirstId && id - extraFirstId < extra_.size()) {
        // A copy: the command may replace the list.
        const std::function<void()> run = extra_[id - extraFirstId].run;
        if (run)
            run();
        return true;
    }
    int entry = -1;
    if (sendTo) {
        if (id >= sendToFirstId && id < sendToFirstId + sendToMaxEntries) {
            entry = static_cast<int>(id - sendToFirstId);
            // The entry number is kept and the id replaced, so the code below first runs
            // copyCommandId on the picked items and RunSendTo then pastes at the target.
            id = copyCommandId;
        } else {
            // An ordinary command was chosen, so nothing must be pasted after it.
            sendTo = false;
        }
    }
    if (id == 0)
        return false;
    bool result = InvokeVerb(menuObject.get(), owner, id - firstCommandId);
    // Skipped when the first command failed, since paste would then use whatever the clipboard
    // held before.
    if (result && sendTo)
        result = RunSendTo(entry, context);
    return result;
}

// Returns true once the folder could be enumerated, even if it held no items; Popup tests for Send
// To ids only then.
bool TContextMenuEx::FillSendTo(HMENU menu, const PopupContext& context) {
    int k = FindMenuItem(menu, "(&N)", 5);
    if (k == -1)
        k = FindMenuItem(menu, "(&T)", 5);
    if (k == -1)
        return false;
    // FindMenuItem counts from 1, GetSubMenu from 0. An item without a submenu gives null.
    HMENU sub = GetSubMenu(menu, k - 1);
    if (!sub)
        return false;
    AllocatedList location(context.allocator);
    if (FAILED(SHGetSpecialFolderLocation(context.owner, CSIDL_SENDTO, location.put())) ||
        !location.get())
        return false;
    bool result = false;
    ComPtr<IShellFolder> folder;
    ComPtr<IEnumIDList> enumerator;
    if (SUCCEEDED(context.desktop->BindToObject(location.get(), nullptr, IID_IShellFolder,
                                                folder.putVoid())) &&
        folder &&
        SUCCEEDED(folder->EnumObjects(context.owner, SHCONTF_NONFOLDERS, enumerator.put())) &&
        enumerator) {
        // The limit keeps the ids inside the range that Popup recognises as Send To entries.
        for (int i = 0; i < sendToMaxEntries; ++i) {
            AllocatedList item(context.allocator);
            if (enumerator->Next(1, item.put(), nullptr) != S_OK || !item.get())
                break;
            std::string name;
            // The result is not tested: an item without a readable name gets an empty caption but
            // still uses up its number, which keeps the ids in step with the count in RunSendTo.
            GetShellDisplayName(folder.get(), item.get(), SHGDN_NORMAL, name);
            // A menu caption's "&" marks the access key; a name's own "&" shows as itself.
            std::string caption;
            for (const char c : name)
                caption += c == '&' ? std::string("&&") : std::string(1, c);
            AppendMenuA(sub, MF_STRING, sendToFirstId + static_cast<UINT>(i), caption.c_str());
        }
        result = true;
    }
    // New entries go to the end, so position 0 is still the item the submenu came with. It is
    // removed even when the folder could not be read.
    DeleteMenu(sub, 0, MF_BYPOSITION);
    return result;
}

// No item lists are kept from FillSendTo, so `entry` has meaning only while both enumerate the
// same folder with the same flags.
bool TContextMenuEx::RunSendTo(int entry, const PopupContext& context) {
    AllocatedList location(context.allocator);
    if (FAILED(SHGetSpecialFolderLocation(context.owner, CSIDL_SENDTO, location.put())) ||
        !location.get())
        return false;
    ComPtr<IShellFolder> folder;
    if (FAILED(context.desktop->BindToObject(location.get(), nullptr, IID_IShellFolder,
                                             folder.putVoid())) ||
        !folder)
        return false;
    ComPtr<IEnumIDList> enumerator;
    if (FAILED(folder->EnumObjects(context.owner, SHCONTF_NONFOLDERS, enumerator.put())) ||
        !enumerator)
        return false;
    // For entry 2 the first two items are fetched and freed, and the third receives the paste. A
    // negative entry skips the loop and gives false.
    for (int counted = 0; counted <= entry; ++counted) {
        AllocatedList item(context.allocator);
        if (enumerator->Next(1, item.put(), nullptr) != S_OK || !item.get())
            return false;
        if (counted == entry)
            return InvokeItemCommand(context.owner, folder.get(), item.get(), pasteRow);
    }
    return false;
}

bool TContextMenuEx::InvokeItemCommand(HWND owner, IShellFolder* folder, LPCITEMIDLIST item,
                                       std::uint8_t index) {
    const ComPtr<IShellFolder> folderHeld(folder);
    if (!owner || !folder || !item || index > pasteRow)
        return false;
    const CommandRow& row = commandTable[index];
    // Goes in as the attributes asked about and comes back as those the item has.
    SFGAOF attributes = attributesAsked;
    LPCITEMIDLIST items[1] = {item};
    if (folder->GetAttributesOf(1, items, &attributes) != S_OK)
        return false;
    // Paste is exempt because its required value is 0, so this test would reject it for any item.
    if (index != pasteRow && (attributes & row.required) == 0)
        return false;
    ComPtr<IContextMenu> menuObject;
    MenuPtr menu;
    // The menu is never shown, but filling it sets up the command offsets and gives the captions
    // searched for paste.
    if (!shellMenuFor(owner, folder, 1, items, menuObject, menu))
        return false;
    // FindMenuItem skips grayed and disabled items, so a target that cannot take the clipboard's
    // content now counts as having no paste.
    if (index == pasteRow && FindMenuItem(menu.get(), "(&P)", 9) == -1)
        return false;
    // The table already holds offsets, so firstCommandId is not subtracted as it is in Popup.
    return InvokeVerb(menuObject.get(), owner, row.offset);
}
