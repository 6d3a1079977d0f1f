#pragma once

#include "platform/seam/Service.h"

#include <string>

// The context menu component's own message: the application's modal message box with the
// information icon and one OK button. Replaceable so that tests record it instead.
class MenuMessages {
public:
    virtual ~MenuMessages() = default;
    // Returns when the user has dismissed the message.
    virtual void showInformation(const std::string& text, const std::string& caption) = 0;
};

// The one in use: QtMenuMessages unless another is installed (platform/seam/Service.h); tests
// replace it for a scope with platform::Service<MenuMessages>::Override.
namespace platform {
template <> MenuMessages& Service<MenuMessages>::standard();
} // namespace platform
inline MenuMessages& menuMessages() {
    return platform::Service<MenuMessages>::current();
}
