#pragma once

#include "platform/shell/ItemIdList.h"

#include <cstdint>
#include <memory>

// Item-identifier lists as plain bytes, made and freed through the shell allocator `ShellMalloc`
// (ShellState.h). Every list an operation here returns is a new block owned by the caller, who
// frees it exactly once with ShellFree (or hands it to an IdListPtr). Lists passed in stay the
// caller's and are never changed, except by ConcatIDListsAndFree, which frees both.
// Terms: the empty list is the terminator alone (the desktop, as an absolute list); null is no
// list at all.

// A new zero-filled block of n bytes, or null (also for n < 0 or without an allocator).
void* ShellAlloc(std::int32_t n);
// Frees a block of the shell allocator; null is ignored.
void ShellFree(void* block);

// The identifier after `item` in the same list, or null when `item` is the last identifier or the
// terminator. `item` must not be null.
LPITEMIDLIST NextItemID(LPCITEMIDLIST item);
// Size in bytes with the terminator; 0 for null.
std::uint32_t IDListSize(LPCITEMIDLIST list);
// A new one-item list holding a copy of the first identifier (a new empty list for the empty
// list); null for null or when allocation fails.
LPITEMIDLIST CopyFirstItemID(LPCITEMIDLIST list);
// A new list: the identifiers of a, then those of b (either may be null); null only when
// allocation fails.
LPITEMIDLIST ConcatIDLists(LPCITEMIDLIST a, LPCITEMIDLIST b);
// As ConcatIDLists; then a and b are freed, also when the allocation failed.
LPITEMIDLIST ConcatIDListsAndFree(LPITEMIDLIST a, LPITEMIDLIST b);
// A new list of all identifiers but the last; null for null, the empty list, a one-item list,
// and when allocation fails.
LPITEMIDLIST ParentIDList(LPCITEMIDLIST list);
// A new one-item list holding a copy of the last identifier (a new empty list for the empty list);
// null for null or when allocation fails.
LPITEMIDLIST LastItemID(LPCITEMIDLIST list);

// Owns one list and frees it with ShellFree.
struct ShellFreeDeleter {
    void operator()(ITEMIDLIST* list) const { ShellFree(list); }
};
using IdListPtr = std::unique_ptr<ITEMIDLIST, ShellFreeDeleter>;
