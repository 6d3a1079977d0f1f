#pragma once

#include "platform/com/WinTypes.h"
#include "platform/text/FileTime.h"

#include <cstddef>

// A display name as GetDisplayNameOf answers it; uType says which member holds it.
inline constexpr UINT STRRET_WSTR = 0;   // pOleStr: a wide string of the task allocator, or null
inline constexpr UINT STRRET_OFFSET = 1; // uOffset: a narrow string inside the item asked about
inline constexpr UINT STRRET_CSTR = 2;   // cStr: a narrow string, NUL-terminated unless 260 long
inline constexpr std::size_t MAX_PATH = 260;

struct STRRET {
    UINT uType;
    union {
        char16_t* pOleStr; // owned by the receiver; free with CoTaskMemFree
        UINT uOffset;      // bytes from the start of the item list that was passed in
        char cStr[MAX_PATH];
    };
};

// What SHGetFileInfoA fills.
struct SHFILEINFOA {
    HICON hIcon;                  // SHGFI_ICON: a new icon owned by the caller (DestroyIcon)
    int iIcon;                    // SHGFI_SYSICONINDEX or SHGFI_ICON: index into the image lists
    DWORD dwAttributes;           // SHGFI_ATTRIBUTES: SFGAO_ bits
    char szDisplayName[MAX_PATH]; // SHGFI_DISPLAYNAME: the normal display name
    char szTypeName[80];          // SHGFI_TYPENAME: the type's description, at most 79 bytes
};

// What SHGetDataFromIDListA fills with SHGDFIL_FINDDATA.
struct WIN32_FIND_DATAA {
    DWORD dwFileAttributes;  // FILE_ATTRIBUTE_ bits
    FILETIME ftCreationTime; // the status change time (Linux keeps no creation time here)
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh; // size in bytes = high << 32 | low; 0 for folders
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    char cFileName[MAX_PATH]; // the entry's name (truncated at 259 bytes)
    char cAlternateFileName[14];
};
