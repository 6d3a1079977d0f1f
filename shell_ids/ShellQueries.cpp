#include "shell_ids/ShellQueries.h"

#include "platform/com/TaskAllocator.h"
#include "platform/shell/ShellApi.h"
#include "platform/text/WideText.h"

#include <cstring>

bool GetShellDisplayName(IShellFolder* folder, LPCITEMIDLIST item, std::uint32_t flags,
                         std::string& name) {
    name.clear();
    if (!folder)
        return false;
    STRRET answer{};
    if (folder->GetDisplayNameOf(item, flags, &answer) != S_OK)
        return false;
    switch (answer.uType) {
    case STRRET_WSTR:
        if (answer.pOleStr) {
            name = platform::toNarrow(answer.pOleStr);
            CoTaskMemFree(answer.pOleStr);
        }
        return true;
    case STRRET_OFFSET:
        name = reinterpret_cast<const char*>(item) + answer.uOffset;
        return true;
    case STRRET_CSTR:
        name.assign(answer.cStr, strnlen(answer.cStr, sizeof answer.cStr));
        return true;
    default:
        return false;
    }
}

std::int32_t GetShellIconIndex(LPCITEMIDLIST item, std::uint32_t flags) {
    SHFILEINFOA info{};
    // The call's result is not examined: a failed call leaves the index at -1.
    info.iIcon = -1;
    SHGetFileInfoA(reinterpret_cast<const char*>(item), 0, &info, sizeof info, flags | SHGFI_PIDL);
    return info.iIcon;
}

std::int32_t CompareShellItems(IShellFolder* folder, LPCITEMIDLIST a, LPCITEMIDLIST b) {
    if (!folder)
        return -1;
    const HRESULT hr = folder->CompareIDs(0, a, b);
    if (FAILED(hr))
        return -1;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(hr & 0xFFFF));
}
