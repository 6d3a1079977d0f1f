#pragma once

#include "platform/com/ComPtr.h"
#include "platform/com/IMalloc.h"
#include "platform/shell/IShellFolder.h"

// The shell state, shared by every shell control: written only by ShellState's start and end,
// read everywhere in between. Users that need a reference of their own to DesktopFolder take one
// (ComPtr<IShellFolder>(DesktopFolder.get())) and let it go when done; nobody else replaces or
// releases these two.
extern ComPtr<IMalloc> ShellMalloc; // the shell's task allocator; serves ShellAlloc/ShellFree
extern ComPtr<IShellFolder>
    DesktopFolder; // the root for binding, parsing and naming absolute lists

// Holds the shell state for its lifetime; the program makes one before any form or control that
// uses the shell and lets it go after the last one is destroyed (the controls free their lists
// through the allocator while they are destroyed). One at a time.
class ShellState {
public:
    // Start: SHGetMalloc into ShellMalloc and, only if that succeeded, SHGetDesktopFolder into
    // DesktopFolder. A failure is silent; the reference that could not be had stays null. With a
    // QGuiApplication running, the icon theme is fixed too (platform::ensureIconTheme).
    ShellState();
    // Start with given references instead (either may be null), for programs and tests that serve
    // the list operations from an allocator of their own.
    ShellState(IMalloc* allocator, IShellFolder* desktop);
    // End: releases ShellMalloc, then DesktopFolder; both become null.
    ~ShellState();

    ShellState(const ShellState&) = delete;
    ShellState& operator=(const ShellState&) = delete;
};
