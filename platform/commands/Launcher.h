#pragma once

#include "platform/com/WinTypes.h"

#include <string>

namespace platform {

// Opens a URL with the user's default application. Replaceable so that tests record instead.
class Launcher {
public:
    virtual ~Launcher() = default;
    // Opens `url` (a "file://" URL made from raw path bytes, or a link file's URL) for `owner`
    // (may be null). False when no application took it.
    virtual bool open(HWND owner, const std::string& url) = 0;
};

// The one in use: DesktopLauncher unless another is installed.
Launcher& launcher();
// Installs `replacement` (not owned; it must outlive its use; null restores DesktopLauncher) and
// returns the one installed before (null for DesktopLauncher).
Launcher* setLauncher(Launcher* replacement);

} // namespace platform
