#pragma once

#include "platform/com/IUnknown.h"
#include "platform/shell/ItemIdList.h"

// Icon indexes of a folder's children, from their one-item lists alone.
struct IShellIcon : IUnknown {
    static constexpr const IID& iid = IID_IShellIcon;

    // `item`: a one-item list of this folder. `flags`: GIL_OPENICON for the open icon,
    // GIL_FORSHELL. S_OK and *index, an index into the system image lists
    // (platform/shell/SystemImageList.h); on failure *index is -1.
    virtual HRESULT GetIconOf(LPCITEMIDLIST item, UINT flags, int* index) = 0;

protected:
    ~IShellIcon() = default; // destroyed by Release, never through this interface
};
