#pragma once

#include "shell_menu/MenuMessages.h"

// A QMessageBox with the information icon and "OK", owned by the active window.
class QtMenuMessages final : public MenuMessages {
public:
    void showInformation(const std::string& text, const std::string& caption) override;
};
