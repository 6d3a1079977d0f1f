/*
 * Keeps popup menus in memory behind the Windows menu calls. Each menu is a heap object registered
 * in one shared set, and each public call that takes a handle looks it up there before using it.
 * Items are found by findItem, built by makeItem and inserted by place, while destroyTree frees a
 * menu with the submenus it owns. Showing a menu is left to the installed MenuTracker, which
 * returns the chosen id.
 */
#include "platform/menus/Menus.h"

#include "platform/menus/MenuTracker.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

struct MenuItem {
    UINT flags = 0;
    UINT id = 0;
    std::string text;
    HMENU submenu = nullptr; // owned by the menu holding the item
};

struct MenuHandle {
    std::vector<MenuItem> items;
    bool placed = false; // a submenu of another menu
};

namespace {

// Returned as the failure value by GetMenuState and GetMenuItemID.
constexpr UINT noItem = 0xFFFFFFFFu;
constexpr UINT stateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR;

// Handles are checked against this set, so a stale or foreign handle fails instead of crashing.
std::unordered_set<MenuHandle*>& liveMenus() {
    static std::unordered_set<MenuHandle*> menus;
    return menus;
}

// Only compares the pointer with the set and does not read through it, so it can be asked about a
// menu already freed.
bool valid(HMENU menu) {
    return menu && liveMenus().count(menu) != 0;
}

// Frees the submenus first, then the menu. The item that pointed to this menu is left in place, so
// a caller that keeps the parent must erase it, as DeleteMenu does.
void destroyTree(HMENU menu) {
    for (MenuItem& item : menu->items) {
        if (item.submenu)
            destroyTree(item.submenu);
    }
    liveMenus().erase(menu);
    delete menu;
}

// The menu and index of the item `position` names, searching submenus by command id.
struct Found {
    // Null when nothing matched; index means nothing then.
    HMENU menu = nullptr;
    std::size_t index = 0;
};

Found findItem(HMENU menu, UINT position, UINT flags) {
    // A position counts only within this menu; submenus are not entered.
    if (flags & MF_BYPOSITION) {
        if (position < menu->items.size())
            return {menu, position};
        return {};
    }
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& item = menu->items[i];
        if (item.submenu) {
            // Depth first in item order: a match inside an earlier submenu wins over a later item
            // of this menu. An item that opens a submenu has no command id and is not matched
            // itself.
            if (Found inner = findItem(item.submenu, position, flags); inner.menu)
                return inner;
        } else if (!(item.flags & MF_SEPARATOR) && item.id == position) {
            return {menu, i};
        }
    }
    return {};
}

bool makeItem(HMENU menu, UINT flags, UINT_PTR idNewItem, const char* text, MenuItem& item) {
    // MF_POPUP is not stored, since the submenu pointer already tells it; GetMenuState adds it
    // back.
    item.flags = flags & stateBits;
    if (flags & MF_POPUP) {
        HMENU submenu = reinterpret_cast<HMENU>(idNewItem);
        // A submenu may have one owner only, or destroyTree would free it twice.
        if (!valid(submenu) || submenu->placed || submenu == menu)
            return false;
        item.submenu = submenu;
    } else {
        item.id = static_cast<UINT>(idNewItem);
    }
    // A separator keeps no text, and a null text leaves the item's text empty.
    if (!(flags & MF_SEPARATOR) && text)
        item.text = text;
    return true;
}

void place(HMENU menu, std::size_t index, MenuItem item) {
    // Marked only here, after all checks have passed, so a refused item leaves its submenu free to
    // be used elsewhere.
    if (item.submenu)
        item.submenu->placed = true;
    menu->items.insert(menu->items.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
}

} // namespace

HMENU CreatePopupMenu() {
    auto* menu = new MenuHandle;
    liveMenus().insert(menu);
    return menu;
}

BOOL DestroyMenu(HMENU menu) {
    if (!valid(menu))
        return false;
    destroyTree(menu);
    return true;
}

BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR idNewItem, const char* text) {
    if (!valid(menu))
        return false;
    MenuItem item;
    if (!makeItem(menu, flags, idNewItem, text, item))
        return false;
    place(menu, menu->items.size(), std::move(item));
    return true;
}

BOOL InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, const char* text) {
    if (!valid(menu))
        return false;
    HMENU target = menu;
    std::size_t index = menu->items.size();
    if (flags & MF_BYPOSITION) {
        // A position past the end appends: 9 in a menu of 3 items becomes index 3.
        index = std::min<std::size_t>(position, menu->items.size());
    } else {
        const Found found = findItem(menu, position, MF_BYCOMMAND);
        if (!found.menu)
            return false;
        // The item with that command id may lie in a submenu; the new item then goes before it in
        // that submenu, not in the menu passed in.
        target = found.menu;
        index = found.index;
    }
    MenuItem item;
    if (!makeItem(target, flags & ~MF_BYPOSITION, idNewItem, text, item))
        return false;
    place(target, index, std::move(item));
    return true;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
    if (!valid(menu))
        return false;
    const Found found = findItem(menu, position, flags);
    if (!found.menu)
        return false;
    auto at = found.menu->items.begin() + static_cast<std::ptrdiff_t>(found.index);
    // The submenu goes before the item, because erasing the item loses the only pointer its parent
    // holds.
    if (at->submenu)
        destroyTree(at->submenu);
    found.menu->items.erase(at);
    return true;
}

int GetMenuItemCount(HMENU menu) {
    if (!valid(menu))
        return -1;
    return static_cast<int>(menu->items.size());
}

UINT GetMenuState(HMENU menu, UINT id, UINT flags) {
    if (!valid(menu))
        return noItem;
    const Found found = findItem(menu, id, flags);
    if (!found.menu)
        return noItem;
    const MenuItem& item = found.menu->items[found.index];
    // For a submenu the item count goes into the bits from 8 up, capped at 255 so that it fits one
    // byte: 3 items add 0x300.
    if (item.submenu)
        return MF_POPUP | item.flags |
               (static_cast<UINT>(std::min<std::size_t>(item.submenu->items.size(), 0xFF)) << 8);
    return item.flags;
}

int GetMenuStringA(HMENU menu, UINT id, char* buffer, int maxCount, UINT flags) {
    // Done before any check, so a failed call leaves an empty string and not old contents.
    if (buffer && maxCount > 0)
        buffer[0] = '\0';
    if (!valid(menu))
        return 0;
    const Found found = findItem(menu, id, flags);
    if (!found.menu)
        return 0;
    const std::string& text = found.menu->items[found.index].text;
    // Without a usable buffer the call reports the full length, which lets a caller size one.
    if (!buffer || maxCount <= 0)
        return static_cast<int>(text.size());
    // One byte is kept for the terminator: "Paste" with maxCount 4 gives "Pas" and returns 3.
    const std::size_t n =
        std::min<std::size_t>(text.size(), static_cast<std::size_t>(maxCount) - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

UINT GetMenuItemID(HMENU menu, int position) {
    if (!valid(menu) || position < 0 || static_cast<std::size_t>(position) >= menu->items.size())
        return noItem;
    const MenuItem& item = menu->items[static_cast<std::size_t>(position)];
    // A submenu item has no command id, so it answers as a failed lookup does.
    return item.submenu ? noItem : item.id;
}

HMENU GetSubMenu(HMENU menu, int position) {
    if (!valid(menu) || position < 0 || static_cast<std::size_t>(position) >= menu->items.size())
        return nullptr;
    return menu->items[static_cast<std::size_t>(position)].submenu;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    if (!valid(menu))
        return 0;
    const UINT id = platform::menuTracker().track(menu, QPoint(x, y), owner);
    // With TPM_RETURNCMD the caller gets the id itself, otherwise only whether a command was
    // chosen. Dismissal gives 0 both ways.
    if (flags & TPM_RETURNCMD)
        return static_cast<BOOL>(id);
    return id != 0;
}

namespace platform {
// Submenus count as well, so destroying a menu with two plain submenus lowers the number by three.
int liveMenuCount() {
    return static_cast<int>(liveMenus().size());
}
} // namespace platform
