#include "shell_menu/MenuMessages.h"

#include "shell_menu/QtMenuMessages.h"

namespace {

MenuMessages* installed = nullptr;

} // namespace

MenuMessages& menuMessages() {
    static QtMenuMessages real;
    return installed ? *installed : real;
}

MenuMessages* setMenuMessages(MenuMessages* messages) {
    MenuMessages* previous = installed;
    installed = messages;
    return previous;
}
