/*
 * Supplies the default message box, one QtMenuMessages made on first use.
 */
#include "shell_menu/MenuMessages.h"

#include "shell_menu/QtMenuMessages.h"

namespace platform {

template <> MenuMessages& Service<MenuMessages>::standard() {
    static QtMenuMessages real;
    return real;
}

} // namespace platform
