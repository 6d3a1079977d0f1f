#pragma once

#include "platform/com/IUnknown.h"
#include "platform/shell/IEnumIDList.h"
#include "platform/shell/ItemIdList.h"
#include "platform/shell/ShellFlags.h"
#include "platform/shell/ShellStructs.h"

// Not used by this platform; always passed as null.
struct IBindCtx;

// A folder of the shell namespace. Item lists passed in stay the caller's; every list handed
// out is a new block of the task allocator owned by the caller. Where an owner window is given,
// the shell may show its own message (refused rename, folder that cannot be read) parented to
// it, through the shell-message seam (platform/shell/ShellMessages.h); with null it shows none.
struct IShellFolder : IUnknown {
    static constexpr const IID& iid = IID_IShellFolder;

    // Parses `name` (a path, or a "::" name of a virtual folder; relative to this folder unless
    // absolute) into a list relative to this folder. `eaten` (may be null) receives the count of
    // characters taken; `attributes` (may be null) holds on entry the SFGAO_ bits asked for and
    // receives them. Fails for a name that names nothing; *item is then null.
    virtual HRESULT ParseDisplayName(HWND owner, IBindCtx* bindContext, const char16_t* name,
                                     ULONG* eaten, LPITEMIDLIST* item, ULONG* attributes) = 0;
    // An enumerator of the children chosen by `flags` (SHCONTF_). A folder that cannot be read
    // gives a failure (and, with an owner, the shell's message); S_FALSE with a null enumerator
    // is never answered.
    virtual HRESULT EnumObjects(HWND owner, SHCONTF flags, IEnumIDList** enumerator) = 0;
    // The folder named by `item` (a list relative to this folder, one or more levels), as the
    // interface `riid` (IID_IShellFolder). Fails for the empty list, for a null list and for an
    // item that is not a folder.
    virtual HRESULT BindToObject(LPCITEMIDLIST item, IBindCtx* bindContext, REFIID riid,
                                 void** object) = 0;
    // Orders two lists relative to this folder. A success code whose low 16 bits, read as a
    // signed number, are negative, zero or positive; zero only when both name the same item.
    // `column` must be 0. A failure for a list that this folder did not issue.
    virtual HRESULT CompareIDs(LPARAM column, LPCITEMIDLIST a, LPCITEMIDLIST b) = 0;
    // The SFGAO_ bits of `count` one-item lists of this folder: on entry the bits asked for, on
    // return the asked bits that all items have.
    virtual HRESULT GetAttributesOf(UINT count, LPCITEMIDLIST* items, SFGAOF* attributes) = 0;
    // An object for `count` one-item lists of this folder: IID_IContextMenu or IID_IDataObject.
    // `reserved` is ignored. E_NOINTERFACE for an interface the shell does not offer.
    virtual HRESULT GetUIObjectOf(HWND owner, UINT count, LPCITEMIDLIST* items, REFIID riid,
                                  UINT* reserved, void** object) = 0;
    // The name of `item` (a list relative to this folder) in the form `flags` asks for.
    virtual HRESULT GetDisplayNameOf(LPCITEMIDLIST item, SHGDNF flags, STRRET* name) = 0;
    // Renames the one-item list `item` to `name` inside this folder, never replacing another
    // entry and never moving it elsewhere ("/" in the name is refused). On success *newItem
    // (may be null) receives the renamed item's new one-item list. `flags` is ignored.
    virtual HRESULT SetNameOf(HWND owner, LPCITEMIDLIST item, const char16_t* name, SHGDNF flags,
                              LPITEMIDLIST* newItem) = 0;

protected:
    ~IShellFolder() = default; // destroyed by Release, never through this interface
};
