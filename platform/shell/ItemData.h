#pragma once

#include "platform/shell/ItemIdList.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// What one item identifier of this shell says about its item. Private to the shell: the bytes of
// an identifier are  cb | magic | kind | flags | [facts] | name length | name NUL |
// label length | label NUL | [target length | target NUL] | sort key, and nothing outside
// platform/shell reads them. The target is there for symlinks only.
enum class ItemKind : std::uint8_t { Home = 1, Computer = 2, Volume = 3, Entry = 4 };

namespace itemflag {
inline constexpr std::uint8_t folder = 0x01;    // a directory, or a symlink to one
inline constexpr std::uint8_t symlink = 0x02;   // a symbolic link (possibly broken)
inline constexpr std::uint8_t linkFile = 0x04;  // a .desktop file of Type=Link
inline constexpr std::uint8_t hidden = 0x08;    // a name beginning with "."
inline constexpr std::uint8_t hasFacts = 0x10;  // size, times and link count are present
inline constexpr std::uint8_t removable = 0x20; // a volume on removable media
} // namespace itemflag

// Facts found by stat when the item was listed (those of the target for a symlink).
struct ItemFacts {
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::uint32_t modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t accessedSeconds = 0;
    std::uint32_t linkCount = 0;
    std::uint32_t mode = 0;
};

// An item to encode.
struct ItemData {
    ItemKind kind = ItemKind::Entry;
    std::uint8_t flags = 0;
    ItemFacts facts;
    std::string name;     // Entry: the raw name bytes; Volume: the mount path; else empty
    std::string label;    // Entry: a link file's Name=; Volume: the file system's label; else empty
    std::string target{}; // a symlink: the last component of the path it holds (may be empty)
};

// A decoded view of one identifier; valid while the identifier's bytes are.
struct ItemView {
    ItemKind kind = ItemKind::Entry;
    std::uint8_t flags = 0;
    ItemFacts facts;
    std::string_view name;
    std::string_view label;
    std::string_view target;
    std::string_view sortKey;
    std::uint16_t nameOffset = 0; // offset of the NUL-terminated name from the identifier's start

    bool is(std::uint8_t flag) const { return (flags & flag) != 0; }
    bool isFolder() const { return kind != ItemKind::Entry || is(itemflag::folder); }
};

// The bytes of one identifier for `item` (with its cb, without a terminator); empty when it does
// not fit an identifier.
std::string encodeItemBytes(const ItemData& item);
// A new list (task allocator) of the identifiers `bytes` (identifiers back to back) and a
// terminator; null when allocation fails.
LPITEMIDLIST listFromBytes(const std::string& bytes);
// A new one-item list holding `item`; null when it does not fit an identifier or allocation fails.
LPITEMIDLIST encodeItem(const ItemData& item);
// Decodes the identifier at `id`; false for a terminator or an identifier this shell did not make.
bool decodeItem(const void* id, ItemView& view);

} // namespace platform
