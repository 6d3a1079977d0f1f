#pragma once

#include "platform/com/HResult.h"
#include "platform/com/WinTypes.h"

struct IDataObject;
struct IDropSource;

// Runs a drag of `data` that `source` steers, allowing the DROPEFFECT_ bits of `allowedEffects`,
// and returns when it is over (through platform::dragLoop()): DRAGDROP_S_DROP with the effect the
// target chose in *effect, or DRAGDROP_S_CANCEL with DROPEFFECT_NONE. E_INVALIDARG for a null
// argument or no allowed effect, E_UNEXPECTED when OLE is not initialized (Ole.h). Both objects
// are held for the length of the call.
HRESULT DoDragDrop(IDataObject* data, IDropSource* source, DWORD allowedEffects, DWORD* effect);
