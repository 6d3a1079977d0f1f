/*
 * Walks, measures and builds item-identifier lists by their byte sizes. An identifier's 16-bit
 * size covers the whole identifier, so adding it to the address gives the next one, and a size of
 * zero ends the list. New lists come from ShellAlloc, whose zero-filled blocks leave a terminator
 * behind the copied bytes. ParentIDList and LastItemID are put together from the other operations.
 */
#include "shell_ids/IdList.h"

#include "shell_ids/ShellState.h"

#include <cstring>

void* ShellAlloc(std::int32_t n) {
    if (!ShellMalloc || n < 0)
        return nullptr;
    void* block = ShellMalloc->Alloc(static_cast<std::size_t>(n));
    if (block)
        std::memset(block, 0, static_cast<std::size_t>(n));
    return block;
}

void ShellFree(void* block) {
    if (block && ShellMalloc)
        ShellMalloc->Free(block);
}

LPITEMIDLIST NextItemID(LPCITEMIDLIST item) {
    const std::uint16_t cb = itemIdSize(item);
    if (cb == 0)
        return nullptr;
    const auto* next = reinterpret_cast<const std::uint8_t*>(item) + cb;
    // Stepping onto the terminator counts as the end, so callers can loop until null without
    // testing sizes.
    if (itemIdSize(next) == 0)
        return nullptr;
    return reinterpret_cast<LPITEMIDLIST>(const_cast<std::uint8_t*>(next));
}

std::uint32_t IDListSize(LPCITEMIDLIST list) {
    if (!list)
        return 0;
    // Starts with the terminator's two bytes: identifiers of 10 and 6 bytes give 18, the empty
    // list 2.
    std::uint32_t size = 2;
    const auto* p = reinterpret_cast<const std::uint8_t*>(list);
    for (std::uint16_t cb = itemIdSize(p); cb != 0; cb = itemIdSize(p)) {
        size += cb;
        p += cb;
    }
    return size;
}

LPITEMIDLIST CopyFirstItemID(LPCITEMIDLIST list) {
    if (!list)
        return nullptr;
    const std::uint16_t cb = itemIdSize(list);
    auto* copy = static_cast<std::uint8_t*>(ShellAlloc(cb + 2));
    if (copy)
        std::memcpy(copy, list, cb);
    return reinterpret_cast<LPITEMIDLIST>(copy);
}

LPITEMIDLIST ConcatIDLists(LPCITEMIDLIST a, LPCITEMIDLIST b) {
    // The terminator of a is left out so that b follows its last identifier directly: lists of 12
    // and 8 bytes give sa = 10 and sb = 8.
    const std::uint32_t sa = a ? IDListSize(a) - 2 : 0;
    const std::uint32_t sb = IDListSize(b);
    auto* r = static_cast<std::uint8_t*>(ShellAlloc(static_cast<std::int32_t>(sa + sb + 2)));
    if (!r)
        return nullptr;
    if (sa)
        std::memcpy(r, a, sa);
    if (sb)
        std::memcpy(r + sa, b, sb);
    // The block is zero-filled, so the bytes after a and b form the terminator.
    return reinterpret_cast<LPITEMIDLIST>(r);
}

LPITEMIDLIST ConcatIDListsAndFree(LPITEMIDLIST a, LPITEMIDLIST b) {
    LPITEMIDLIST r = ConcatIDLists(a, b);
    ShellFree(a);
    ShellFree(b);
    return r;
}

LPITEMIDLIST ParentIDList(LPCITEMIDLIST list) {
    if (!list || itemIdSize(list) == 0)
        return nullptr;
    LPITEMIDLIST next = NextItemID(list);
    if (!next)
        return nullptr;
    LPITEMIDLIST r = CopyFirstItemID(list);
    // Each step joins the current identifier while a later one exists, so the last is never copied.
    for (LPCITEMIDLIST item = next; r && NextItemID(item); item = NextItemID(item)) {
        LPITEMIDLIST copy = CopyFirstItemID(item);
        if (!copy) {
            ShellFree(r);
            return nullptr;
        }
        // Frees both inputs even on failure; r is then null, which ends the loop and is returned.
        r = ConcatIDListsAndFree(r, copy);
    }
    return r;
}

LPITEMIDLIST LastItemID(LPCITEMIDLIST list) {
    if (!list)
        return nullptr;
    LPCITEMIDLIST last = list;
    while (LPCITEMIDLIST next = NextItemID(last))
        last = next;
    // From the last identifier to the end is already a one-item list, so copying that tail is
    // enough.
    return ConcatIDLists(nullptr, last);
}
