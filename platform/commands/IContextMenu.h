#pragma once

#include "platform/com/IUnknown.h"
#include "platform/menus/Menus.h"

#include <cstdint>

// What InvokeCommand is told. `lpVerb` is a command offset given as a small integer in place of
// a string (verbFromOffset); string verbs are not offered by this platform.
struct CMINVOKECOMMANDINFO {
    DWORD cbSize; // sizeof(CMINVOKECOMMANDINFO)
    DWORD fMask;
    HWND hwnd; // owner of any window or message the command shows; null: the command shows none
    const char* lpVerb;
    const char* lpParameters;
    const char* lpDirectory;
    int nShow;
    DWORD dwHotKey;
    void* hIcon;
};

inline constexpr int SW_SHOWNORMAL = 1;

// QueryContextMenu flags.
inline constexpr UINT CMF_NORMAL = 0x0;
inline constexpr UINT CMF_DEFAULTONLY = 0x1;
inline constexpr UINT CMF_EXPLORE = 0x4;

// The verb pointer that carries a command offset (MAKEINTRESOURCE).
inline const char* verbFromOffset(UINT offset) {
    return reinterpret_cast<const char*>(static_cast<std::uintptr_t>(offset));
}
// True when `verb` carries an offset rather than pointing at a string (IS_INTRESOURCE).
inline bool isOffsetVerb(const char* verb) {
    return (reinterpret_cast<std::uintptr_t>(verb) >> 16) == 0;
}

// The shell's context menu of some items: fills a menu with their commands and carries out one.
struct IContextMenu : IUnknown {
    static constexpr const IID& iid = IID_IContextMenu;

    // Inserts the commands at position `indexMenu` of `menu`, each with the id `idCmdFirst` +
    // its offset, leaving out those whose id would pass `idCmdLast`. A success code whose low 16
    // bits are the largest offset used + 1.
    virtual HRESULT QueryContextMenu(HMENU menu, UINT indexMenu, UINT idCmdFirst, UINT idCmdLast,
                                     UINT flags) = 0;
    // Carries out the command whose offset the verb gives. S_OK when done, S_FALSE when the user
    // cancelled it, a failure code when it is unknown, not available or failed.
    virtual HRESULT InvokeCommand(CMINVOKECOMMANDINFO* info) = 0;

protected:
    ~IContextMenu() = default; // destroyed by Release, never through this interface
};
