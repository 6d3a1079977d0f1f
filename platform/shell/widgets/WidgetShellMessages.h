#pragma once

#include "platform/shell/ShellMessages.h"

namespace platform {

// The shell's messages as modal message boxes parented to the owner window.
class WidgetShellMessages final : public ShellMessages {
public:
    void showError(HWND owner, const std::string& title, const std::string& text) override;
    bool confirm(HWND owner, const std::string& title, const std::string& text) override;
};

// Installs one process-wide WidgetShellMessages (call once, after the QApplication exists).
void installWidgetShellMessages();

} // namespace platform
