#pragma once

#include "platform/com/WinTypes.h"

// Flags and values of the shell calls (platform/shell/ShellApi.h, IShellFolder.h).

// GetDisplayNameOf / SetNameOf: which name.
using SHGDNF = DWORD;
inline constexpr SHGDNF SHGDN_NORMAL = 0x0;        // the name seen from the desktop
inline constexpr SHGDNF SHGDN_INFOLDER = 0x1;      // the name within its folder
inline constexpr SHGDNF SHGDN_FOREDITING = 0x1000; // the name to edit (as in-folder here)
inline constexpr SHGDNF SHGDN_FORADDRESSBAR = 0x4000;
inline constexpr SHGDNF SHGDN_FORPARSING = 0x8000; // a name ParseDisplayName accepts (a path)
// The flags the tree and the file list pass to SetNameOf when the user renames an item. The
// folders here ignore SetNameOf's flags; the value is fixed so that every rename passes the same.
inline constexpr SHGDNF SHGDN_VIEWRENAME = 0x60;

// EnumObjects: which children.
using SHCONTF = DWORD;
inline constexpr SHCONTF SHCONTF_FOLDERS = 0x20;
inline constexpr SHCONTF SHCONTF_NONFOLDERS = 0x40;
inline constexpr SHCONTF SHCONTF_INCLUDEHIDDEN = 0x80;

// GetAttributesOf: attribute bits. On entry the word holds the bits asked for; the answer holds
// those of them that apply to every item asked about, and no others.
using SFGAOF = DWORD;
inline constexpr SFGAOF SFGAO_CANCOPY = 0x1;
inline constexpr SFGAOF SFGAO_CANMOVE = 0x2;
inline constexpr SFGAOF SFGAO_CANLINK = 0x4;
inline constexpr SFGAOF SFGAO_CANRENAME = 0x10;
inline constexpr SFGAOF SFGAO_CANDELETE = 0x20;
inline constexpr SFGAOF SFGAO_HASPROPSHEET = 0x40;
inline constexpr SFGAOF SFGAO_CAPABILITYMASK = 0x177;
inline constexpr SFGAOF SFGAO_LINK = 0x10000;
inline constexpr SFGAOF SFGAO_READONLY = 0x40000;
inline constexpr SFGAOF SFGAO_HIDDEN = 0x80000;
inline constexpr SFGAOF SFGAO_DISPLAYATTRMASK = 0xF0000;
inline constexpr SFGAOF SFGAO_FILESYSANCESTOR = 0x10000000;
inline constexpr SFGAOF SFGAO_FOLDER = 0x20000000;
inline constexpr SFGAOF SFGAO_FILESYSTEM = 0x40000000;
inline constexpr SFGAOF SFGAO_HASSUBFOLDER = 0x80000000;
inline constexpr SFGAOF SFGAO_CONTENTSMASK = 0x80000000;

// SHGetSpecialFolderLocation: which folder.
inline constexpr int CSIDL_DESKTOP = 0x0000;          // the desktop (the empty list)
inline constexpr int CSIDL_SENDTO = 0x0009;           // the Send To folder
inline constexpr int CSIDL_DESKTOPDIRECTORY = 0x0010; // the desktop's directory
inline constexpr int CSIDL_DRIVES = 0x0011;           // Computer
inline constexpr int CSIDL_PROFILE = 0x0028;          // Home

// IShellIcon::GetIconOf.
inline constexpr UINT GIL_OPENICON = 0x1;
inline constexpr UINT GIL_FORSHELL = 0x2;

// SHGetFileInfoA.
inline constexpr UINT SHGFI_LARGEICON = 0x0;
inline constexpr UINT SHGFI_SMALLICON = 0x1;
inline constexpr UINT SHGFI_OPENICON = 0x2;
inline constexpr UINT SHGFI_PIDL = 0x8;
inline constexpr UINT SHGFI_ICON = 0x100;
inline constexpr UINT SHGFI_DISPLAYNAME = 0x200;
inline constexpr UINT SHGFI_TYPENAME = 0x400;
inline constexpr UINT SHGFI_ATTRIBUTES = 0x800;
inline constexpr UINT SHGFI_SYSICONINDEX = 0x4000;
inline constexpr UINT SHGFI_SELECTED = 0x10000;

// SHGetDataFromIDListA.
inline constexpr int SHGDFIL_FINDDATA = 1;

// WIN32_FIND_DATAA::dwFileAttributes.
inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x1;
inline constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x2;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
inline constexpr DWORD FILE_ATTRIBUTE_REPARSE_POINT = 0x400; // a symbolic link
