#pragma once

#include "platform/com/IUnknown.h"

// Drop effects: what a drop does with the dragged items.
inline constexpr DWORD DROPEFFECT_NONE = 0;
inline constexpr DWORD DROPEFFECT_COPY = 1;
inline constexpr DWORD DROPEFFECT_MOVE = 2;
inline constexpr DWORD DROPEFFECT_LINK = 4;

// Key state bits handed to QueryContinueDrag: mouse buttons and keyboard modifiers held.
inline constexpr DWORD MK_LBUTTON = 0x1;
inline constexpr DWORD MK_RBUTTON = 0x2;
inline constexpr DWORD MK_SHIFT = 0x4;
inline constexpr DWORD MK_CONTROL = 0x8;
inline constexpr DWORD MK_MBUTTON = 0x10;

// Answers of QueryContinueDrag and GiveFeedback, and results of DoDragDrop.
inline constexpr HRESULT DRAGDROP_S_DROP = 0x00040100;
inline constexpr HRESULT DRAGDROP_S_CANCEL = 0x00040101;
inline constexpr HRESULT DRAGDROP_S_USEDEFAULTCURSORS = 0x00040102;

// The side of a drag that decides when it ends and how the pointer looks, asked by DoDragDrop.
struct IDropSource : IUnknown {
    static constexpr const IID& iid = IID_IDropSource;

    // Asked at every change of the keys and buttons: S_OK to go on, DRAGDROP_S_DROP to drop
    // where the pointer is, DRAGDROP_S_CANCEL to end without a drop. `escapePressed` is nonzero
    // when the change was a press of Escape; `keyState` holds the MK_ bits after the change.
    virtual HRESULT QueryContinueDrag(BOOL escapePressed, DWORD keyState) = 0;
    // Told the effect a drop would have now; DRAGDROP_S_USEDEFAULTCURSORS lets the drag show its
    // own cursors, S_OK says the source has set the cursor itself.
    virtual HRESULT GiveFeedback(DWORD effect) = 0;

protected:
    ~IDropSource() = default; // destroyed by Release, never through this interface
};
