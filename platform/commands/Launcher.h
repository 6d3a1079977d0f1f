#pragma once

#include "platform/com/WinTypes.h"
#include "platform/seam/Service.h"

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

// The one in use: DesktopLauncher unless another is installed (platform/seam/Service.h); tests
// replace it for a scope with Service<Launcher>::Override.
template <> Launcher& Service<Launcher>::standard();
inline Launcher& launcher() {
    return Service<Launcher>::current();
}

} // namespace platform
