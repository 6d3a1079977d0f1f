/*
 * Supplies the scripted behaviour behind the menu tests. GetUIObjectOf builds a FakeContextMenu
 * from the folder's settings, QueryContextMenu adds its items to a real menu, and InvokeCommand
 * writes the chosen offset back into the folder's verbs.
 */
#include "ContextMenuFakes.h"

#include "platform/com/ComPtr.h"

HRESULT FakeContextMenu::QueryContextMenu(HMENU menu, UINT indexMenu, UINT idCmdFirst, UINT, UINT) {
    UINT position = indexMenu;
    for (const FakeMenuItem& item : items) {
        if (item.submenuItems >= 0) {
            HMENU sub = CreatePopupMenu();
            // Inner commands start at offset 100, so item offsets below that can't collide with
            // them.
            for (int i = 0; i < item.submenuItems; ++i)
                AppendMenuA(sub, MF_STRING, idCmdFirst + 100 + static_cast<UINT>(i), "inner");
            InsertMenuA(menu, position++, MF_BYPOSITION | MF_POPUP | item.state,
                        reinterpret_cast<UINT_PTR>(sub), item.caption.c_str());
        } else {
            InsertMenuA(menu, position++, MF_BYPOSITION | item.state, idCmdFirst + item.offset,
                        item.caption.c_str());
        }
    }
    // A success value giving one past the highest offset in use; 200 leaves room for 100 inner
    // items.
    return 200;
}

HRESULT FakeContextMenu::InvokeCommand(CMINVOKECOMMANDINFO* info) {
    // lpVerb holds either a small command offset or a pointer to a string, and only an offset can
    // be recorded as a number.
    if (verbs && info && isOffsetVerb(info->lpVerb))
        verbs->push_back(static_cast<UINT>(reinterpret_cast<std::uintptr_t>(info->lpVerb)));
    return invokeResult;
}

HRESULT FakeFolder::GetAttributesOf(UINT, LPCITEMIDLIST*, SFGAOF* asked) {
    // The parameter is both input and output, so the request is saved before the answer overwrites
    // it.
    askedAttributes = *asked;
    *asked = attributes;
    return attributesResult;
}

HRESULT FakeFolder::GetUIObjectOf(HWND, UINT, LPCITEMIDLIST*, REFIID riid, UINT*, void** object) {
    ++uiObjectRequests;
    *object = nullptr;
    if (!(riid == IID_IContextMenu))
        return E_NOINTERFACE;
    auto* menu = new FakeContextMenu;
    menu->items = menuItems;
    menu->invokeResult = invokeResult;
    // Points into this folder, which must therefore outlive any InvokeCommand on the menu.
    menu->verbs = &verbs;
    *object = static_cast<IContextMenu*>(menu);
    return S_OK;
}

std::string captionAt(HMENU menu, int position) {
    char buffer[256];
    GetMenuStringA(menu, static_cast<UINT>(position), buffer, 256, MF_BYPOSITION);
    return buffer;
}
