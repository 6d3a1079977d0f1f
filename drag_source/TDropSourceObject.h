#pragma once

#include "platform/com/ComObject.h"
#include "platform/ole/IDropSource.h"

// The drop source of one drag (a reference-counted IDropSource): made by TDropSourceEx::DragItems
// with one reference, it frees itself when the last reference is released. Its answers depend only
// on their arguments.
class TDropSourceObject final : public ComObject<IDropSource> {
public:
    TDropSourceObject();

    // DRAGDROP_S_CANCEL when Escape was pressed; otherwise S_OK while the left or right button is
    // held; otherwise DRAGDROP_S_DROP.
    HRESULT QueryContinueDrag(BOOL escapePressed, DWORD keyState) override;
    // Always DRAGDROP_S_USEDEFAULTCURSORS.
    HRESULT GiveFeedback(DWORD effect) override;

    // Objects made and not yet freed, for tests.
    static int LiveCount();

private:
    ~TDropSourceObject() override;
};
