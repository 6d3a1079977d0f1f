#pragma once

#include "platform/com/HResult.h"

// OLE's start and end on the user-interface thread, counted: every successful OleInitialize is
// matched by one OleUninitialize, and OLE is up while the count is above zero.

// S_OK when this call started OLE, S_FALSE when it was up already (the count still grows).
// `reserved` must be null; E_INVALIDARG otherwise (nothing counted).
HRESULT OleInitialize(void* reserved);
// Ends one OleInitialize; does nothing when OLE is not up.
void OleUninitialize();

namespace platform {
// The number of OleInitialize calls not yet ended.
int oleInitializeCount();
} // namespace platform
