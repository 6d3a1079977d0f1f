#include "platform/commands/Launcher.h"

#include "platform/commands/DesktopLauncher.h"

namespace platform {
namespace {

Launcher* installed = nullptr;

} // namespace

Launcher& launcher() {
    static DesktopLauncher real;
    return installed ? *installed : real;
}

Launcher* setLauncher(Launcher* replacement) {
    Launcher* previous = installed;
    installed = replacement;
    return previous;
}

} // namespace platform
