#pragma once

#include "platform/com/WinTypes.h"
#include "platform/text/FileTime.h"

#include <cstddef>
#include <string>

// A display name as GetDisplayNameOf answers it; uType says which member holds it. No name or
// path is cut to fit: cStr only carries answers shorter than its size, the quick form for the
// names and child paths a list asks for; every longer one comes as pOleStr.
inline constexpr UINT STRRET_WSTR = 0;   // pOleStr: a wide string of the task allocator, or null
inline constexpr UINT STRRET_OFFSET = 1; // uOffset: a narrow string inside the item asked about
inline constexpr UINT STRRET_CSTR = 2;   // cStr: a narrow string, NUL-terminated within cStr
inline constexpr std::size_t strretTextSize = 260;

struct STRRET {
    UINT uType;
    union {
        char16_t* pOleStr; // owned by the receiver; free with CoTaskMemFree
        UINT uOffset;      // bytes from the start of the item list that was passed in
        char cStr[strretTextSize];
    };
};

// What SHGetFileInfoA fills.
struct SHFILEINFOA {
    HICON hIcon;               // SHGFI_ICON: a new icon owned by the caller (DestroyIcon)
    int iIcon;                 // SHGFI_SYSICONINDEX or SHGFI_ICON: index into the image lists
    DWORD dwAttributes;        // SHGFI_ATTRIBUTES: SFGAO_ bits
    std::string szDisplayName; // SHGFI_DISPLAYNAME: the normal display name, whole
    char szTypeName[80];       // SHGFI_TYPENAME: the type's description, at most 79 bytes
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
    std::string cFileName; // the entry's name, whole
    char cAlternateFileName[14];
};
