#pragma once

#include "platform/com/WinTypes.h"
#include "platform/shell/ItemIdList.h"

// Carries out a verb on a shell item. Only SEE_MASK_INVOKEIDLIST is offered: the item is named
// by `lpIDList` (an absolute list, which stays the caller's) and opened through its context
// menu's open command, that is, by the user's default application (platform::launcher()), a link
// file by the application of its URL. `lpVerb` must be null, "" (the default verb) or "open".
struct SHELLEXECUTEINFOA {
    DWORD cbSize; // sizeof(SHELLEXECUTEINFOA)
    DWORD fMask;
    HWND hwnd; // owner of any message about the failure; null: nothing is shown
    const char* lpVerb;
    const char* lpFile; // not used with SEE_MASK_INVOKEIDLIST
    const char* lpParameters;
    const char* lpDirectory;
    int nShow;
    std::intptr_t hInstApp; // out: above 32 on success, else an error value
    void* lpIDList;
    const char* lpClass;
    void* hkeyClass;
    DWORD dwHotKey;
    void* hIcon;
};

inline constexpr DWORD SEE_MASK_INVOKEIDLIST = 0xC;

// Nonzero when the item was handed to an application. Zero for a null or short structure, a
// mask without SEE_MASK_INVOKEIDLIST, another verb, a list that names nothing or an item that no
// application opens.
BOOL ShellExecuteExA(SHELLEXECUTEINFOA* info);
