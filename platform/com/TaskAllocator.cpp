#include "platform/com/TaskAllocator.h"

#include <cstdlib>

namespace platform {

TaskAllocator& TaskAllocator::instance() {
    // Deliberately never destroyed: blocks may be freed from static destructors.
    static TaskAllocator* allocator = new TaskAllocator;
    return *allocator;
}

void* TaskAllocator::Alloc(std::size_t size) {
    // malloc(0) may give null; a zero-byte request still gets a distinct block.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block)
        ++live_;
    return block;
}

void TaskAllocator::Free(void* block) {
    if (!block)
        return;
    std::free(block);
    --live_;
}

} // namespace platform

void* CoTaskMemAlloc(std::size_t size) {
    return platform::TaskAllocator::instance().Alloc(size);
}

void CoTaskMemFree(void* block) {
    platform::TaskAllocator::instance().Free(block);
}
