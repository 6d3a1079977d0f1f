#pragma once

#include "platform/com/HResult.h"
#include "platform/com/WinTypes.h"
#include "platform/seam/Service.h"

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

// The one in use: QtDragLoop unless another is installed (platform/seam/Service.h); tests
// replace it for a scope with Service<DragLoop>::Override.
template <> DragLoop& Service<DragLoop>::standard();
inline DragLoop& dragLoop() {
    return Service<DragLoop>::current();
}

} // namespace platform
