#pragma once

#include "platform/com/WinTypes.h"
#include "platform/seam/Service.h"

#include <string>

namespace platform {

// The shell's own messages and confirmations, shown only where a shell call was given an owner
// window. Replaceable so that tests and non-widget programs decide what showing means.
class ShellMessages {
public:
    virtual ~ShellMessages() = default;
    // An error the shell reports to the user, for instance a refused rename; `owner` not null.
    virtual void showError(HWND owner, const std::string& title, const std::string& text) = 0;
    // A yes/no question; true for yes.
    virtual bool confirm(HWND owner, const std::string& title, const std::string& text) = 0;
};

// The messages in use (platform/seam/Service.h). The standard ones write errors to stderr and
// answer every question no; programs with widgets install WidgetShellMessages
// (platform/shell/widgets) for their whole run, and tests replace them for a scope with
// Service<ShellMessages>::Override.
template <> ShellMessages& Service<ShellMessages>::standard();
inline ShellMessages& shellMessages() {
    return Service<ShellMessages>::current();
}

} // namespace platform
