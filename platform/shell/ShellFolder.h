#pragma once

#include "platform/com/ComObject.h"
#include "platform/shell/IShellFolder.h"
#include "platform/shell/IShellIcon.h"
#include "platform/shell/ItemResolver.h"

namespace platform {

// A folder of this shell: the desktop, Computer or a file-system directory. Every folder object
// answers for the items below it from their identifiers and the file system; it keeps no list.
class ShellFolder final : public ComObject<IShellFolder, IShellIcon> {
public:
    explicit ShellFolder(FolderLocation location) : location_(std::move(location)) {}

    const FolderLocation& location() const { return location_; }
    // The ShellFolder behind an interface of this shell, or null for a foreign one.
    static ShellFolder* from(IShellFolder* folder);

    HRESULT ParseDisplayName(HWND owner, IBindCtx* bindContext, const char16_t* name, ULONG* eaten,
                             LPITEMIDLIST* item, ULONG* attributes) override;
    HRESULT EnumObjects(HWND owner, SHCONTF flags, IEnumIDList** enumerator) override;
    HRESULT BindToObject(LPCITEMIDLIST item, IBindCtx* bindContext, REFIID riid,
                         void** object) override;
    HRESULT CompareIDs(LPARAM column, LPCITEMIDLIST a, LPCITEMIDLIST b) override;
    HRESULT GetAttributesOf(UINT count, LPCITEMIDLIST* items, SFGAOF* attributes) override;
    HRESULT GetUIObjectOf(HWND owner, UINT count, LPCITEMIDLIST* items, REFIID riid, UINT* reserved,
                          void** object) override;
    HRESULT GetDisplayNameOf(LPCITEMIDLIST item, SHGDNF flags, STRRET* name) override;
    HRESULT SetNameOf(HWND owner, LPCITEMIDLIST item, const char16_t* name, SHGDNF flags,
                      LPITEMIDLIST* newItem) override;

    HRESULT GetIconOf(LPCITEMIDLIST item, UINT flags, int* index) override;
    // shellSortKeyOf (platform/shell/ShellSortKey.h) for an item of this folder.
    static bool sortKeyOf(LPCITEMIDLIST item, std::string& key);

private:
    FolderLocation location_;
};

// The name of a resolved item in the form `flags` asks for, as narrow bytes.
std::string displayNameOf(const ResolvedItem& item, SHGDNF flags);

// Parses an absolute path, or "::Computer", into an absolute list (Computer > volume >
// components). Fails for a path that names nothing.
HRESULT parseAbsolutePath(const std::string& path, LPITEMIDLIST* list);

} // namespace platform
