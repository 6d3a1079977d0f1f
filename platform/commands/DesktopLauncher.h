#pragma once

#include "platform/commands/Launcher.h"

namespace platform {

// Opens URLs through QDesktopServices (xdg-open and the desktop's portal underneath).
class DesktopLauncher final : public Launcher {
public:
    bool open(HWND owner, const std::string& url) override;
};

} // namespace platform
