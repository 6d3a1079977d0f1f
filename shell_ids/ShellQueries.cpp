/*
 * Reduces shell answers to plain values, with a fixed value standing for failure: an empty name,
 * or -1 for an icon index or an order.
 */
#include "shell_ids/ShellQueries.h"

#include "platform/shell/DisplayName.h"
#include "platform/shell/ShellApi.h"

bool GetShellDisplayName(IShellFolder* folder, LPCITEMIDLIST item, std::uint32_t flags,
                         std::string& name) {
    name.clear();
    return platform::readDisplayName(folder, item, flags, name);
}

std::int32_t GetShellIconIndex(LPCITEMIDLIST item, std::uint32_t flags) {
    SHFILEINFOA info{};
    // The call's result is not examined: a failed call leaves the index at -1.
    info.iIcon = -1;
    // SHGFI_PIDL makes the call read its first argument as an item list, not a path, hence the
    // cast.
    SHGetFileInfoA(reinterpret_cast<const char*>(item), 0, &info, sizeof info, flags | SHGFI_PIDL);
    return info.iIcon;
}

std::int32_t CompareShellItems(IShellFolder* folder, LPCITEMIDLIST a, LPCITEMIDLIST b) {
    if (!folder)
        return -1;
    const HRESULT hr = folder->CompareIDs(0, a, b);
    if (FAILED(hr))
        return -1;
    // The order is the signed low half of the result: 0xFFFF becomes -1.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(hr & 0xFFFF));
}
