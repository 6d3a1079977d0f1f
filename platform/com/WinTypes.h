#pragma once

#include <cstdint>

class QWidget;
class QIcon;

// Integer types of the platform's calls, fixed to the widths the callers rely on.
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using ULONG = std::uint32_t;
using BOOL = std::int32_t; // nonzero means true
using LPARAM = std::intptr_t;
using DWORD_PTR = std::uintptr_t;

// An owner window: the widget that messages and dialogs of the platform are parented to.
// Null means "no owner": the platform then shows nothing of its own.
using HWND = QWidget*;

// An icon handed out by the platform (SHGetFileInfoA with SHGFI_ICON). The receiver owns it and
// releases it with DestroyIcon (platform/shell/ShellApi.h).
using HICON = QIcon*;
