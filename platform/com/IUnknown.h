#pragma once

#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/WinTypes.h"

// The root of every counted interface. An object lives while its count of references is above
// zero; the last Release destroys it. Use ComPtr (platform/com/ComPtr.h) to hold references.
struct IUnknown {
    static constexpr const IID& iid = IID_IUnknown;

    // On success *object receives a new (added) reference to the asked interface; otherwise
    // *object is null and the result is E_NOINTERFACE (E_POINTER for a null out-argument).
    virtual HRESULT QueryInterface(REFIID riid, void** object) = 0;
    // Return the count after the change; callers must not rely on the value.
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default; // objects are destroyed by Release, never through this interface
};
