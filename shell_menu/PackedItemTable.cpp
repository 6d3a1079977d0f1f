/*
 * Splits a packed list into one-item copies, counting each in used_ as it is stored, so the
 * destructor frees exactly those made.
 */
#include "shell_menu/PackedItemTable.h"

#include "shell_ids/IdList.h"

PackedItemTable::~PackedItemTable() {
    for (int k = 0; k < used_; ++k)
        allocator_->Free(const_cast<LPITEMIDLIST>(items_[static_cast<std::size_t>(k)]));
}

bool PackedItemTable::unpack(LPCITEMIDLIST packed, int count) {
    if (count < 0 || count > maxItems)
        return false;
    LPCITEMIDLIST current = packed;
    for (int k = 0; k < count; ++k) {
        if (!current || itemIdSize(current) == 0)
            return false;
        LPITEMIDLIST copy = CopyFirstItemID(current);
        if (!copy)
            return false;
        items_[static_cast<std::size_t>(used_++)] = copy;
        // Null after the last identifier: asking for 3 of 2 fails at k = 2.
        current = NextItemID(current);
    }
    return true;
}
