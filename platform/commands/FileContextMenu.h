#pragma once

#include "platform/com/ComObject.h"
#include "platform/com/ComPtr.h"
#include "platform/commands/IContextMenu.h"
#include "platform/shell/IShellFolder.h"

#include <string>
#include <vector>

namespace platform {

// The shell's context menu for items of one folder of the namespace (see CommandOffsets.h for
// the commands). The items are read when the object is made: their paths, names and attributes,
// and a copy of each identifier for renaming; the object keeps a reference to the folder.
// Commands that do not apply to all items are grayed (paste and Send To for items that are no
// folders are left out); an owner window given to InvokeCommand receives the confirmations,
// dialogs and error messages (platform/shell/ShellMessages.h and the seams of this folder); with
// no owner nothing is asked or shown (delete goes to the trash unasked). Open on a link file opens
// only a local file: URL or an http: or https: one; the link's shown name can be anything, so any
// other address (smb:, sftp:, javascript:, a file: URL of another host) is refused with a message.
class FileContextMenu final : public ComObject<IContextMenu> {
public:
    // The maker registered for IID_IContextMenu (UiObjectFactory): a new object in *object.
    // E_INVALIDARG for an item the folder does not know.
    static HRESULT create(HWND owner, IShellFolder* folder, UINT count, LPCITEMIDLIST* items,
                          void** object);

    HRESULT QueryContextMenu(HMENU menu, UINT indexMenu, UINT idCmdFirst, UINT idCmdLast,
                             UINT flags) override;
    HRESULT InvokeCommand(CMINVOKECOMMANDINFO* info) override;

private:
    struct Item {
        std::string id;   // the one-item list's bytes with its terminator
        std::string path; // empty outside the file system (Computer)
        std::string name; // the in-folder name for editing (raw bytes)
        std::string displayName;
        SFGAOF attributes = 0;
        std::string pasteFolder; // the folder itself, or the folder a link file names
        std::string openUrl;
        std::string refusedScheme; // a link file's URL scheme that open refuses
    };

    explicit FileContextMenu(IShellFolder* folder) : folder_(folder) {}
    bool available(UINT offset) const;
    bool allHave(SFGAOF attributes) const;
    std::vector<std::string> paths() const;

    HRESULT open(HWND owner);
    HRESULT toClipboard(bool cut);
    HRESULT paste(HWND owner);
    HRESULT moveToTrash(HWND owner);
    HRESULT createLinks(HWND owner);
    HRESULT rename(HWND owner);
    HRESULT showProperties(HWND owner);

    ComPtr<IShellFolder> folder_;
    std::vector<Item> items_;
};

} // namespace platform
