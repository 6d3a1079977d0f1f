#pragma once

#include "platform/com/ComObject.h"
#include "platform/commands/IContextMenu.h"
#include "platform/menus/MenuTracker.h"
#include "platform/shell/IShellFolder.h"
#include "shell_menu/MenuMessages.h"

#include <functional>
#include <string>
#include <vector>

// One item a FakeContextMenu puts into the menu: its caption and state, the command offset
// (ignored for submenus) and, for a submenu, the number of placeholder items in it.
struct FakeMenuItem {
    std::string caption;
    UINT offset = 0;
    UINT state = MF_STRING;
    int submenuItems = -1; // -1: no submenu
};

// A context menu object whose menu and command results the test chooses; it records the verbs.
class FakeContextMenu final : public ComObject<IContextMenu> {
public:
    std::vector<FakeMenuItem> items;
    HRESULT invokeResult = S_OK;
    std::vector<UINT>* verbs = nullptr; // where InvokeCommand records, when set

    HRESULT QueryContextMenu(HMENU menu, UINT indexMenu, UINT idCmdFirst, UINT idCmdLast,
                             UINT flags) override;
    HRESULT InvokeCommand(CMINVOKECOMMANDINFO* info) override;
};

// A folder whose attributes and menu object the test chooses; other methods answer E_NOTIMPL.
class FakeFolder final : public ComObject<IShellFolder> {
public:
    SFGAOF attributes = 0;
    HRESULT attributesResult = S_OK;
    std::vector<FakeMenuItem> menuItems;
    HRESULT invokeResult = S_OK;
    std::vector<UINT> verbs;
    int uiObjectRequests = 0;
    SFGAOF askedAttributes = 0;

    HRESULT ParseDisplayName(HWND, IBindCtx*, const char16_t*, ULONG*, LPITEMIDLIST*,
                             ULONG*) override {
        return E_NOTIMPL;
    }
    HRESULT EnumObjects(HWND, SHCONTF, IEnumIDList**) override { return E_NOTIMPL; }
    HRESULT BindToObject(LPCITEMIDLIST, IBindCtx*, REFIID, void**) override { return E_NOTIMPL; }
    HRESULT CompareIDs(LPARAM, LPCITEMIDLIST, LPCITEMIDLIST) override { return E_NOTIMPL; }
    HRESULT GetAttributesOf(UINT count, LPCITEMIDLIST* items, SFGAOF* asked) override;
    HRESULT GetUIObjectOf(HWND owner, UINT count, LPCITEMIDLIST* items, REFIID riid, UINT* reserved,
                          void** object) override;
    HRESULT GetDisplayNameOf(LPCITEMIDLIST, SHGDNF, STRRET*) override { return E_NOTIMPL; }
    HRESULT SetNameOf(HWND, LPCITEMIDLIST, const char16_t*, SHGDNF, LPITEMIDLIST*) override {
        return E_NOTIMPL;
    }
};

// Chooses in place of the user: `choose` sees the menu as TrackPopupMenu shows it.
class ScriptedTracker final : public platform::MenuTracker {
public:
    UINT track(HMENU menu, QPoint, HWND) override {
        ++calls;
        return choose ? choose(menu) : 0;
    }
    std::function<UINT(HMENU)> choose;
    int calls = 0;

private:
    platform::Service<platform::MenuTracker>::Override installed_{*this};
};

// Records the component's messages.
class RecordingMenuMessages final : public MenuMessages {
public:
    void showInformation(const std::string& text, const std::string& caption) override {
        shown.push_back({text, caption});
    }
    std::vector<std::pair<std::string, std::string>> shown;

private:
    platform::Service<MenuMessages>::Override installed_{*this};
};

// The caption of the item at `position`.
std::string captionAt(HMENU menu, int position);
