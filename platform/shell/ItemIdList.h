#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// An item identifier: a 16-bit little-endian byte count `cb` that counts its own two bytes, then
// cb - 2 bytes of data that only the folder that issued it interprets. Identifiers lie back to
// back at any byte address, so the structures have byte alignment; read `cb` with itemIdSize().
struct SHITEMID {
    std::uint8_t cb[2];
    std::uint8_t abID[1];
};

// An item-identifier list: identifiers back to back, ended by a 16-bit zero. A pointer to a list
// points at its first `cb`. Lists handed out by the shell are blocks of the task allocator
// (platform/com/TaskAllocator.h); their receiver owns them and frees them with the shell
// allocator (ShellFree) or CoTaskMemFree.
struct ITEMIDLIST {
    SHITEMID mkid;
};
using LPITEMIDLIST = ITEMIDLIST*;
using LPCITEMIDLIST = const ITEMIDLIST*;

// The `cb` of the identifier at `item` (0 for a terminator).
inline std::uint16_t itemIdSize(const void* item) {
    const auto* p = static_cast<const std::uint8_t*>(item);
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline void setItemIdSize(void* item, std::uint16_t cb) {
    auto* p = static_cast<std::uint8_t*>(item);
    p[0] = static_cast<std::uint8_t>(cb & 0xFF);
    p[1] = static_cast<std::uint8_t>(cb >> 8);
}
