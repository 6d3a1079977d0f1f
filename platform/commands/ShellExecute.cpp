#include "platform/commands/ShellExecute.h"

#include "platform/com/ComPtr.h"
#include "platform/com/TaskAllocator.h"
#include "platform/commands/CommandOffsets.h"
#include "platform/commands/FileContextMenu.h"
#include "platform/shell/ShellApi.h"

#include <cstring>
#include <memory>
#include <string_view>

namespace {

constexpr std::intptr_t executed = 33;
constexpr std::intptr_t noAssociation = 31; // SE_ERR_NOASSOC
constexpr std::intptr_t notFound = 2;       // SE_ERR_FNF

struct TaskMemFree {
    void operator()(void* block) const { CoTaskMemFree(block); }
};

bool defaultVerb(const char* verb) {
    return !verb || std::string_view(verb).empty() || std::string_view(verb) == "open";
}

// The folder holding the item an absolute list names, and the item's one-item list inside it
// (pointing into `list`). False for the empty list (the desktop has no parent) and when the
// parent cannot be bound.
bool splitParent(LPCITEMIDLIST list, ComPtr<IShellFolder>& parent, LPCITEMIDLIST& last) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(list);
    std::size_t lastAt = 0, at = 0;
    if (itemIdSize(bytes) == 0)
        return false;
    while (const std::uint16_t cb = itemIdSize(bytes + at)) {
        lastAt = at;
        at += cb;
    }
    last = reinterpret_cast<LPCITEMIDLIST>(bytes + lastAt);
    ComPtr<IShellFolder> desktop;
    if (FAILED(SHGetDesktopFolder(desktop.put())))
        return false;
    if (lastAt == 0) {
        parent = desktop;
        return true;
    }
    std::unique_ptr<void, TaskMemFree> parentList(CoTaskMemAlloc(lastAt + 2));
    if (!parentList)
        return false;
    std::memcpy(parentList.get(), bytes, lastAt);
    setItemIdSize(static_cast<std::uint8_t*>(parentList.get()) + lastAt, 0);
    return SUCCEEDED(desktop->BindToObject(static_cast<LPCITEMIDLIST>(parentList.get()), nullptr,
                                           IID_IShellFolder, parent.putVoid()));
}

} // namespace

BOOL ShellExecuteExA(SHELLEXECUTEINFOA* info) {
    if (!info || info->cbSize < sizeof(SHELLEXECUTEINFOA))
        return 0;
    info->hInstApp = notFound;
    if ((info->fMask & SEE_MASK_INVOKEIDLIST) != SEE_MASK_INVOKEIDLIST || !info->lpIDList ||
        !defaultVerb(info->lpVerb))
        return 0;
    ComPtr<IShellFolder> parent;
    LPCITEMIDLIST item = nullptr;
    if (!splitParent(static_cast<LPCITEMIDLIST>(info->lpIDList), parent, item))
        return 0;
    // The item's own context menu knows how it opens (a link file by its URL).
    ComPtr<IContextMenu> menu;
    if (FAILED(
            platform::FileContextMenu::create(info->hwnd, parent.get(), 1, &item, menu.putVoid())))
        return 0;
    CMINVOKECOMMANDINFO command{};
    command.cbSize = sizeof command;
    command.hwnd = info->hwnd;
    command.lpVerb = verbFromOffset(platform::command::open);
    command.nShow = info->nShow;
    if (menu->InvokeCommand(&command) != S_OK) {
        info->hInstApp = noAssociation;
        return 0;
    }
    info->hInstApp = executed;
    return 1;
}
