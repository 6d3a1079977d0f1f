/*
 * Supplies the default launcher, one DesktopLauncher built on first use.
 */
#include "platform/commands/Launcher.h"

#include "platform/commands/DesktopLauncher.h"

namespace platform {

template <> Launcher& Service<Launcher>::standard() {
    static DesktopLauncher real;
    return real;
}

} // namespace platform
