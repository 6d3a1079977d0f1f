#pragma once

#include "platform/menus/Menus.h"
#include "platform/seam/Service.h"

#include <QPoint>

namespace platform {

// Decides what TrackPopupMenu's user chose. Replaceable so that tests choose without a popup.
class MenuTracker {
public:
    virtual ~MenuTracker() = default;
    // Shows `menu` at `screenPoint`, owned by `owner` (may be null), and returns the chosen
    // command id, 0 when dismissed. The menu stays valid during the call and must not be changed.
    virtual UINT track(HMENU menu, QPoint screenPoint, HWND owner) = 0;
};

// The one in use: QMenuTracker unless another is installed (platform/seam/Service.h); tests
// replace it for a scope with Service<MenuTracker>::Override.
template <> MenuTracker& Service<MenuTracker>::standard();
inline MenuTracker& menuTracker() {
    return Service<MenuTracker>::current();
}

} // namespace platform
