#pragma once

#include "platform/com/IMalloc.h"
#include "platform/shell/IShellFolder.h"
#include "platform/shell/ItemIdList.h"
#include "platform/shell/ShellFlags.h"
#include "platform/shell/ShellStructs.h"

#include <string>

// The shell's free functions. Must run on the thread of the QGuiApplication (icons need it).

// The shell's task allocator (platform::TaskAllocator): S_OK and a new reference.
HRESULT SHGetMalloc(IMalloc** allocator);

// The desktop folder, root of the namespace: S_OK and a new reference. The namespace reads its
// places from the environment (platform/shell/ShellPaths.h) when it needs them.
HRESULT SHGetDesktopFolder(IShellFolder** folder);

// The absolute list of a special folder (CSIDL_DESKTOP, CSIDL_DRIVES, CSIDL_SENDTO,
// CSIDL_DESKTOPDIRECTORY, CSIDL_PROFILE), a new block owned by the caller. The Send To folder is
// created first when it does not exist. E_INVALIDARG for another value; *list is null on failure.
HRESULT SHGetSpecialFolderLocation(HWND owner, int folder, LPITEMIDLIST* list);

// Facts about one item. With SHGFI_PIDL `path` is an absolute item list (a one-item list of a
// file-system entry is read as it stands, its name and kind being inside it); otherwise an
// absolute file-system path (narrow bytes). `infoSize` must be sizeof(SHFILEINFOA).
// Flags: SHGFI_SYSICONINDEX (iIcon; the result is the system image list, small with
// SHGFI_SMALLICON, else large), SHGFI_ICON (hIcon: a new icon of 16 px with SHGFI_SMALLICON,
// else 32 px, owned by the caller; SHGFI_SELECTED draws it selected), SHGFI_OPENICON (the open
// form), SHGFI_TYPENAME (szTypeName: the MIME type's description, "Folder" for folders),
// SHGFI_DISPLAYNAME, SHGFI_ATTRIBUTES. Without SHGFI_SYSICONINDEX the result is nonzero on
// success. 0 on failure (an item that does not exist, a list the shell did not issue).
DWORD_PTR SHGetFileInfoA(const char* path, DWORD fileAttributes, SHFILEINFOA* info, UINT infoSize,
                         UINT flags);
inline DWORD_PTR SHGetFileInfoA(LPCITEMIDLIST list, DWORD fileAttributes, SHFILEINFOA* info,
                                UINT infoSize, UINT flags) {
    return SHGetFileInfoA(reinterpret_cast<const char*>(list), fileAttributes, info, infoSize,
                          flags | SHGFI_PIDL);
}

// Sets `path` to the file-system path of an absolute list, however long, and answers TRUE; the
// empty list gives the desktop's directory. FALSE (and an empty `path`) for a list outside the
// file system (Computer) and for a foreign list. A one-item list of a file-system entry is read
// from the desktop, as an absolute list.
BOOL SHGetPathFromIDListA(LPCITEMIDLIST list, std::string& path);

// With SHGDFIL_FINDDATA: fills the WIN32_FIND_DATAA at `data` (`size` at least its size) for
// `item`, a one-item list of `folder`. Size and times come from the identifier when it carries
// them (every file-system item that EnumObjects handed out), else from the file system.
// E_INVALIDARG for another format, a short buffer or an item that is not a file-system entry.
HRESULT SHGetDataFromIDListA(IShellFolder* folder, LPCITEMIDLIST item, int format, void* data,
                             int size);

// Releases an icon handed out by SHGetFileInfoA; null is ignored.
BOOL DestroyIcon(HICON icon);
