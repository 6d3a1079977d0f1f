#include "platform/menus/MenuTracker.h"

#include "platform/menus/QMenuTracker.h"

namespace platform {
namespace {

MenuTracker* installed = nullptr;

} // namespace

MenuTracker& menuTracker() {
    static QMenuTracker real;
    return installed ? *installed : real;
}

MenuTracker* setMenuTracker(MenuTracker* tracker) {
    MenuTracker* previous = installed;
    installed = tracker;
    return previous;
}

} // namespace platform
