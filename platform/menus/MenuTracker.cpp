/*
 * Supplies the default QMenuTracker, built on the first call and kept afterwards.
 */
#include "platform/menus/MenuTracker.h"

#include "platform/menus/QMenuTracker.h"

namespace platform {

template <> MenuTracker& Service<MenuTracker>::standard() {
    static QMenuTracker real;
    return real;
}

} // namespace platform
