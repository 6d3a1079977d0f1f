#pragma once

#include "platform/com/ComObject.h"
#include "platform/com/IMalloc.h"

#include <cstddef>

namespace platform {

// The process's task allocator (malloc underneath). It counts the blocks it gave and that are
// not freed yet, so that tests can assert that an operation freed what it made.
// One instance lives for the whole process; it is never destroyed.
class TaskAllocator final : public ComObject<IMalloc> {
public:
    static TaskAllocator& instance();

    void* Alloc(std::size_t size) override;
    void Free(void* block) override;
    // The instance is never deleted: references only count.
    ULONG Release() override { return 1; }
    ULONG AddRef() override { return 2; }

    // Blocks handed out and not yet freed.
    long liveBlocks() const { return live_; }

private:
    TaskAllocator() = default;
    long live_ = 0;
};

} // namespace platform

// A block of the task allocator, or null; freed with CoTaskMemFree.
void* CoTaskMemAlloc(std::size_t size);
// Frees a block of the task allocator (strings of STRRET_WSTR answers among them); null is ignored.
void CoTaskMemFree(void* block);
