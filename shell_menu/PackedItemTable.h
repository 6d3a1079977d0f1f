#pragma once

#include "platform/com/IMalloc.h"
#include "platform/shell/ItemIdList.h"

#include <array>

// The copies of a packed item list, unpacked into a fixed table of 1024 one-item lists (in
// packed order, the item array for GetUIObjectOf); every copy is freed through `allocator` when
// the table goes, whatever happened in between. The allocator must outlive the table.
class PackedItemTable {
public:
    static constexpr int maxItems = 1024;

    explicit PackedItemTable(IMalloc* allocator) : allocator_(allocator) {}
    ~PackedItemTable();
    PackedItemTable(const PackedItemTable&) = delete;
    PackedItemTable& operator=(const PackedItemTable&) = delete;

    // Copies the first `count` (1..maxItems) identifiers of `packed`; false when it holds fewer
    // or a copy could not be made (the copies made so far stay in the table until it goes).
    bool unpack(LPCITEMIDLIST packed, int count);
    LPCITEMIDLIST* data() { return items_.data(); }
    int size() const { return used_; }

private:
    IMalloc* allocator_;
    std::array<LPCITEMIDLIST, maxItems> items_{};
    int used_ = 0;
};
