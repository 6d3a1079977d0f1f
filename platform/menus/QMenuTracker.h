#pragma once

#include "platform/menus/MenuTracker.h"

class QMenu;

namespace platform {

// Shows the menu as a modal QMenu and returns the id of the triggered action.
class QMenuTracker final : public MenuTracker {
public:
    UINT track(HMENU menu, QPoint screenPoint, HWND owner) override;

    // Adds the items of `menu` to `target`: commands as actions carrying their id in data(),
    // separators, submenus as child menus; grayed or disabled items disabled, checked ones
    // checked.
    static void fill(QMenu& target, HMENU menu);
};

} // namespace platform
