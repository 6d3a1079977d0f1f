#pragma once

#include "platform/com/IUnknown.h"

#include <tuple>

// Implements IUnknown for a class that implements the interfaces `Is...` (each derived from
// IUnknown and naming its `iid`): one reference count, created at 1 for the creator, and
// QueryInterface for IUnknown and each of `Is...`. Single-threaded: objects of the platform live
// on the user-interface thread. Create with `new`; the last Release deletes the object.
template <class... Is> class ComObject : public Is... {
    static_assert(sizeof...(Is) > 0);

public:
    ComObject() = default;
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    HRESULT QueryInterface(REFIID riid, void** object) override {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (riid == IID_IUnknown)
            *object = static_cast<IUnknown*>(static_cast<First*>(this));
        else
            (void)((riid == Is::iid ? (*object = static_cast<Is*>(this), true) : false) || ...);
        if (!*object)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++refs_; }
    ULONG Release() override {
        ULONG left = --refs_;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    virtual ~ComObject() = default;

private:
    using First = std::tuple_element_t<0, std::tuple<Is...>>;
    ULONG refs_ = 1;
};
