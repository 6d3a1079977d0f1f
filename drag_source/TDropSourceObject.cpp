/*
 * Steers a drag by the Escape key and the mouse buttons, and counts its living objects in one
 * file-wide number.
 */
#include "drag_source/TDropSourceObject.h"

namespace {

int live = 0;

} // namespace

TDropSourceObject::TDropSourceObject() {
    ++live;
}

TDropSourceObject::~TDropSourceObject() {
    --live;
}

int TDropSourceObject::LiveCount() {
    return live;
}

HRESULT TDropSourceObject::QueryContinueDrag(BOOL escapePressed, DWORD keyState) {
    if (escapePressed != 0)
        return DRAGDROP_S_CANCEL;
    // With both buttons down, letting go of one keeps the drag running.
    if (keyState & (MK_LBUTTON | MK_RBUTTON))
        return S_OK;
    return DRAGDROP_S_DROP;
}

HRESULT TDropSourceObject::GiveFeedback(DWORD) {
    return DRAGDROP_S_USEDEFAULTCURSORS;
}
