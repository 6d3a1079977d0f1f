#pragma once

#include "platform/com/WinTypes.h"

#include <cstdint>

// Popup menus as a small handle-based model: a menu is an ordered list of items, each a command
// (id and caption), a separator or a submenu. Captions are narrow bytes; "&" marks a mnemonic.
// Every call checks its handle: a handle that CreatePopupMenu did not give, or that is destroyed,
// makes the call fail. Use on the user-interface thread only.

struct MenuHandle;
using HMENU = MenuHandle*;
using UINT_PTR = std::uintptr_t;
struct RECT;

// Item flags (AppendMenuA, InsertMenuA, GetMenuState) and lookup modes.
inline constexpr UINT MF_STRING = 0x0;
inline constexpr UINT MF_BYCOMMAND = 0x0;
inline constexpr UINT MF_GRAYED = 0x1;
inline constexpr UINT MF_DISABLED = 0x2;
inline constexpr UINT MF_CHECKED = 0x8;
inline constexpr UINT MF_POPUP = 0x10;
inline constexpr UINT MF_BYPOSITION = 0x400;
inline constexpr UINT MF_SEPARATOR = 0x800;

// TrackPopupMenu flags.
inline constexpr UINT TPM_LEFTALIGN = 0x0;
inline constexpr UINT TPM_RIGHTBUTTON = 0x2;
inline constexpr UINT TPM_RETURNCMD = 0x100;

// A new empty menu owned by the caller (DestroyMenu), or null.
HMENU CreatePopupMenu();
// Destroys `menu` with its submenus. FALSE for an invalid handle.
BOOL DestroyMenu(HMENU menu);

// Adds an item at the end. `flags`: MF_STRING, MF_SEPARATOR or MF_POPUP, with MF_GRAYED,
// MF_DISABLED, MF_CHECKED. `idNewItem` is the command id, or with MF_POPUP the submenu's handle,
// which then belongs to `menu`. `text` (may be null: empty) is copied. FALSE for an invalid
// handle, a submenu that is invalid, already placed or `menu` itself.
BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR idNewItem, const char* text);
// As AppendMenuA, inserting before the item at `position` (with MF_BYPOSITION; a position past
// the end appends) or before the item of command id `position` (MF_BYCOMMAND, submenus searched).
BOOL InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, const char* text);
// Removes the item at `position` (MF_BYPOSITION) or of command id `position` (MF_BYCOMMAND,
// submenus searched); a submenu it opened is destroyed. FALSE when there is no such item.
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);

// Number of items, or -1 for an invalid handle.
int GetMenuItemCount(HMENU menu);
// The item's flags (MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_SEPARATOR); for an item opening a
// submenu MF_POPUP with the submenu's item count in bits 8..15. 0xFFFFFFFF when there is no such
// item.
UINT GetMenuState(HMENU menu, UINT id, UINT flags);
// Copies the caption of the item into `buffer`: at most `maxCount` - 1 bytes and a NUL. Returns
// the bytes copied without the NUL; with a null buffer or `maxCount` 0 the caption's length.
// 0 when there is no such item (and for separators).
int GetMenuStringA(HMENU menu, UINT id, char* buffer, int maxCount, UINT flags);
// The command id of the item at `position`; 0xFFFFFFFF for a submenu item or no such item.
UINT GetMenuItemID(HMENU menu, int position);
// The submenu opened by the item at `position`, or null. The handle stays owned by `menu`.
HMENU GetSubMenu(HMENU menu, int position);

// Shows `menu` with its top left corner at (x, y) in screen pixels, owned by `owner`, and waits
// until the user chooses or dismisses it. The choice comes from platform::menuTracker()
// (MenuTracker.h). With TPM_RETURNCMD the result is the chosen command id, 0 when dismissed;
// without it, TRUE when a command was chosen. `reserved` and `rect` are ignored. 0 for an invalid
// handle.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                    const RECT* rect);

namespace platform {
// Menus created and not yet destroyed (submenus included), so tests can check that every menu
// was destroyed.
int liveMenuCount();
} // namespace platform
