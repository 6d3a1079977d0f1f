#pragma once

#include "platform/shell/IShellFolder.h"

#include <functional>

namespace platform {

// Makers of the objects GetUIObjectOf hands out (context menus, data objects), supplied by the
// layers that implement them. GetUIObjectOf asks the maker registered for the interface id, or
// answers E_NOINTERFACE when none is. The maker gets the folder (to name the items through its
// public methods) and the items exactly as GetUIObjectOf received them; it puts a new reference
// into *object.
using UiObjectFactory = std::function<HRESULT(HWND owner, IShellFolder* folder, UINT count,
                                              LPCITEMIDLIST* items, void** object)>;

// Registers (or, with an empty function, removes) the maker for `riid`; returns the one before.
UiObjectFactory registerUiObjectFactory(REFIID riid, UiObjectFactory factory);
// The maker for `riid`, or an empty function.
UiObjectFactory uiObjectFactory(REFIID riid);

} // namespace platform
