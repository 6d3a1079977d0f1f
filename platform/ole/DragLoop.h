#pragma once

#include "platform/com/HResult.h"
#include "platform/com/WinTypes.h"

struct IDataObject;
struct IDropSource;

namespace platform {

// Runs one drag for DoDragDrop, which has checked the arguments and holds references to both
// objects for the call. Replaceable so that tests drive drags without a pointer.
class DragLoop {
public:
    virtual ~DragLoop() = default;
    // Returns when the drag is over: DRAGDROP_S_DROP with the effect of the drop in *effect,
    // DRAGDROP_S_CANCEL with DROPEFFECT_NONE, or a failure code.
    virtual HRESULT run(IDataObject* data, IDropSource* source, DWORD allowedEffects,
                        DWORD* effect) = 0;
};

// The one in use: QtDragLoop unless another is installed.
DragLoop& dragLoop();
// Installs `replacement` (not owned; null restores QtDragLoop) and returns the one installed
// before (null for QtDragLoop).
DragLoop* setDragLoop(DragLoop* replacement);

} // namespace platform
