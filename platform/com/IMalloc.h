#pragma once

#include "platform/com/IUnknown.h"

#include <cstddef>

// A task allocator: the allocator every item-identifier list and every string the shell hands
// out comes from.
struct IMalloc : IUnknown {
    static constexpr const IID& iid = IID_IMalloc;

    // A block of at least `size` bytes (its contents undefined), or null.
    virtual void* Alloc(std::size_t size) = 0;
    // Releases a block that this allocator gave; null is ignored.
    virtual void Free(void* block) = 0;

protected:
    ~IMalloc() = default; // destroyed by Release, never through this interface
};
