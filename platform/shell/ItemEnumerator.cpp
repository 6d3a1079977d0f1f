/*
 * Enumerates a folder's children as one-item lists. Next and Skip both draw from nextItem, which
 * uses up the fixed items before reading the directory, so they share one position. Reset moves
 * both sources back to the start.
 */
#include "platform/shell/ItemEnumerator.h"

#include "platform/shell/ItemResolver.h"

#include <string_view>

namespace platform {

ItemEnumerator::ItemEnumerator(std::vector<ItemData> fixed, std::string dirPath, DirStream dir,
                               SHCONTF flags)
    : fixed_(std::move(fixed)), dirPath_(std::move(dirPath)), dir_(std::move(dir)), flags_(flags) {}

bool ItemEnumerator::wanted(std::uint8_t itemFlags) const {
    if ((itemFlags & itemflag::hidden) && !(flags_ & SHCONTF_INCLUDEHIDDEN))
        return false;
    return (itemFlags & itemflag::folder) ? (flags_ & SHCONTF_FOLDERS) != 0
                                          : (flags_ & SHCONTF_NONFOLDERS) != 0;
}

bool ItemEnumerator::nextItem(ItemData& item) {
    while (nextFixed_ < fixed_.size()) {
        const ItemData& candidate = fixed_[nextFixed_++];
        if (wanted(candidate.flags)) {
            item = candidate;
            return true;
        }
    }
    // Without a directory the fixed items are the whole enumeration.
    if (!dir_)
        return false;
    const int dirFd = dirfd(dir_.get());
    while (const dirent* entry = readdir(dir_.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (name[0] == '.' && !(flags_ & SHCONTF_INCLUDEHIDDEN))
            continue;
        // The entry's type from the directory spares a stat for entries filtered out anyway.
        if (entry->d_type == DT_DIR && !(flags_ & SHCONTF_FOLDERS))
            continue;
        // Links and unknown types go on to describeEntry, since either may turn out to be a
        // folder.
        if (entry->d_type != DT_DIR && entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN &&
            !(flags_ & SHCONTF_NONFOLDERS))
            continue;
        int error = 0;
        if (!describeEntry(dirFd, dirPath_, std::string(name), item, error))
            continue;
        // The flags now reflect a link's target: with SHCONTF_FOLDERS alone, a link to a file
        // passes the type tests above and is dropped here.
        if (wanted(item.flags))
            return true;
    }
    return false;
}

HRESULT ItemEnumerator::Next(ULONG count, LPITEMIDLIST* items, ULONG* fetched) {
    // A caller that gives no fetched can ask for one item only, as the result code then tells
    // whether it got it.
    if (!items || (!fetched && count != 1))
        return E_POINTER;
    ULONG got = 0;
    ItemData item;
    while (got < count && nextItem(item)) {
        LPITEMIDLIST list = encodeItem(item);
        if (!list)
            continue; // a name too long for an identifier cannot be named; skip it
        items[got++] = list;
    }
    if (fetched)
        *fetched = got;
    // S_FALSE means the items ran out early; a count of 0 gives S_OK.
    return got == count ? S_OK : S_FALSE;
}

HRESULT ItemEnumerator::Skip(ULONG count) {
    ItemData item;
    ULONG skipped = 0;
    while (skipped < count && nextItem(item))
        ++skipped;
    return skipped == count ? S_OK : S_FALSE;
}

HRESULT ItemEnumerator::Reset() {
    nextFixed_ = 0;
    // Rewinding also makes the stream reflect the directory's current entries.
    if (dir_)
        rewinddir(dir_.get());
    return S_OK;
}

} // namespace platform
