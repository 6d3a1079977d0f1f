/*
 * Gives tests an IShellFolder that answers GetDisplayNameOf through a callable and CompareIDs with
 * a stored result, whatever lists are passed in. The other folder methods answer E_NOTIMPL.
 */
#pragma once

#include "platform/com/ComObject.h"
#include "platform/shell/IShellFolder.h"

#include <functional>

// A folder whose display names and comparisons are whatever the test sets.
class FakeFolder final : public ComObject<IShellFolder> {
public:
    std::function<HRESULT(STRRET*)> displayName;
    HRESULT compareResult = S_OK;
    // Run from the destructor, so a test can see the moment the last reference goes; it may stay
    // unset.
    std::function<void()> destroyed;

    ~FakeFolder() override {
        if (destroyed)
            destroyed();
    }

    HRESULT ParseDisplayName(HWND, IBindCtx*, const char16_t*, ULONG*, LPITEMIDLIST*,
                             ULONG*) override {
        return E_NOTIMPL;
    }
    HRESULT EnumObjects(HWND, SHCONTF, IEnumIDList**) override { return E_NOTIMPL; }
    HRESULT BindToObject(LPCITEMIDLIST, IBindCtx*, REFIID, void**) override { return E_NOTIMPL; }
    HRESULT CompareIDs(LPARAM, LPCITEMIDLIST, LPCITEMIDLIST) override { return compareResult; }
    HRESULT GetAttributesOf(UINT, LPCITEMIDLIST*, SFGAOF*) override { return E_NOTIMPL; }
    HRESULT GetUIObjectOf(HWND, UINT, LPCITEMIDLIST*, REFIID, UINT*, void**) override {
        return E_NOTIMPL;
    }
    // displayName must be set before this is reached, since calling an empty std::function throws.
    HRESULT GetDisplayNameOf(LPCITEMIDLIST, SHGDNF, STRRET* name) override {
        return displayName(name);
    }
    HRESULT SetNameOf(HWND, LPCITEMIDLIST, const char16_t*, SHGDNF, LPITEMIDLIST*) override {
        return E_NOTIMPL;
    }
};
