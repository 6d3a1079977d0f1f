/*
 * Turns a folder's STRRET answer into a narrow string, copied from whichever storage its type
 * names.
 */
#include "platform/shell/DisplayName.h"

#include "platform/com/TaskAllocator.h"
#include "platform/text/WideText.h"

#include <cstring>

namespace platform {

bool readDisplayName(IShellFolder* folder, LPCITEMIDLIST item, SHGDNF flags, std::string& name) {
    if (!folder)
        return false;
    STRRET answer{};
    if (folder->GetDisplayNameOf(item, flags, &answer) != S_OK)
        return false;
    switch (answer.uType) {
    case STRRET_WSTR:
        name = answer.pOleStr ? toNarrow(answer.pOleStr) : std::string();
        CoTaskMemFree(answer.pOleStr);
        return true;
    case STRRET_OFFSET:
        // The name lies inside the item itself, uOffset bytes from its start, and runs to a NUL.
        name = reinterpret_cast<const char*>(item) + answer.uOffset;
        return true;
    case STRRET_CSTR:
        // A name filling all of cStr may have no NUL, so the scan stops at the array's size.
        name.assign(answer.cStr, strnlen(answer.cStr, sizeof answer.cStr));
        return true;
    default:
        return false;
    }
}

} // namespace platform
