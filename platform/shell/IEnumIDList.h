#pragma once

#include "platform/com/IUnknown.h"
#include "platform/shell/ItemIdList.h"

// Walks the children of one folder, as EnumObjects selected them.
struct IEnumIDList : IUnknown {
    static constexpr const IID& iid = IID_IEnumIDList;

    // Hands out up to `count` one-item lists relative to the folder, each a new block owned by
    // the caller. S_OK when all `count` came, S_FALSE when fewer (none at the end). `fetched` may
    // be null only when `count` is 1.
    virtual HRESULT Next(ULONG count, LPITEMIDLIST* items, ULONG* fetched) = 0;
    // Passes over `count` children; S_FALSE when fewer were left.
    virtual HRESULT Skip(ULONG count) = 0;
    // Starts again at the first child (the folder is read again).
    virtual HRESULT Reset() = 0;

protected:
    ~IEnumIDList() = default; // destroyed by Release, never through this interface
};
