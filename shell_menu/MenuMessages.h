#pragma once

#include <string>

// The context menu component's own message: the application's modal message box with the
// information icon and one OK button. Replaceable so that tests record it instead.
class MenuMessages {
public:
    virtual ~MenuMessages() = default;
    // Returns when the user has dismissed the message.
    virtual void showInformation(const std::string& text, const std::string& caption) = 0;
};

// The one in use: QtMenuMessages unless another is installed.
MenuMessages& menuMessages();
// Installs `messages` (not owned; it must outlive its use; null restores QtMenuMessages) and
// returns the one installed before (null for QtMenuMessages).
MenuMessages* setMenuMessages(MenuMessages* messages);
