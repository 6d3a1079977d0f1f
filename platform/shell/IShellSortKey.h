#pragma once

#include "platform/com/IUnknown.h"
#include "platform/shell/ItemIdList.h"

#include <string>

// Sort keys of a folder's children, for callers that order many items at once: each item's key is
// made once, and the comparisons then touch plain bytes instead of decoding two identifiers each.
struct IShellSortKey : IUnknown {
    static constexpr const IID& iid = IID_IShellSortKey;

    // `item`: a one-item list of this folder. S_OK and *key such that comparing the keys of two
    // items as byte strings (std::string::compare) gives the sign CompareIDs(0, ...) gives them,
    // with ties broken by the raw name bytes; E_INVALIDARG (key emptied) for a list this folder
    // did not make.
    virtual HRESULT GetSortKeyOf(LPCITEMIDLIST item, std::string* key) = 0;

protected:
    ~IShellSortKey() = default; // destroyed by Release, never through this interface
};
