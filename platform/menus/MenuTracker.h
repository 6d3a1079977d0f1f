#pragma once

#include "platform/menus/Menus.h"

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

// The tracker in use: QMenuTracker unless another is installed.
MenuTracker& menuTracker();
// Installs `tracker` (not owned; it must outlive its use; null restores the default) and returns
// the one installed before (null for the default).
MenuTracker* setMenuTracker(MenuTracker* tracker);

} // namespace platform
