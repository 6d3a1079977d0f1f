#pragma once

#include "platform/ole/DragLoop.h"

namespace platform {

// A real drag of the toolkit (QDrag) offering every format of the data object, so that a drop
// in another program reaches it through the window system (XDND). While the drag runs, every
// key and mouse button change is put to the drop source first: an answer to go on swallows a
// button release (a button is still held), a cancel ends the drag without a drop, a drop lets
// the release through (or, for a key change, ends the drag with a release where the pointer
// is). The drop source is told each new effect. Must run on the QGuiApplication's thread; on a
// platform without drags (offscreen) the drag ends at once, cancelled.
class QtDragLoop final : public DragLoop {
public:
    HRESULT run(IDataObject* data, IDropSource* source, DWORD allowedEffects,
                DWORD* effect) override;
};

} // namespace platform
