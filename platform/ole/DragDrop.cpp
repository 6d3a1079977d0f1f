/*
 * Checks a drag's arguments and that OLE is up, then hands the drag to the installed loop and
 * returns its result unchanged.
 */
#include "platform/ole/DragDrop.h"

#include "platform/com/ComPtr.h"
#include "platform/ole/DragLoop.h"
#include "platform/ole/IDataObject.h"
#include "platform/ole/IDropSource.h"
#include "platform/ole/Ole.h"

namespace {

constexpr DWORD allEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;

} // namespace

HRESULT DoDragDrop(IDataObject* data, IDropSource* source, DWORD allowedEffects, DWORD* effect) {
    if (!data || !source || !effect || (allowedEffects & allEffects) == 0)
        return E_INVALIDARG;
    *effect = DROPEFFECT_NONE;
    if (platform::oleInitializeCount() == 0)
        return E_UNEXPECTED;
    // Keeps both objects alive until the loop returns, even if something run during the drag drops
    // the caller's references.
    const ComPtr<IDataObject> dataHeld(data);
    const ComPtr<IDropSource> sourceHeld(source);
    return platform::dragLoop().run(data, source, allowedEffects & allEffects, effect);
}
