#pragma once

#include "platform/shell/UiObjectFactories.h"

namespace platform {

// While it lives, GetUIObjectOf with IID_IContextMenu hands out FileContextMenu objects; the
// maker registered before is restored when it goes. One at a time, on the user-interface thread.
class ContextMenuRegistration {
public:
    ContextMenuRegistration();
    ~ContextMenuRegistration();
    ContextMenuRegistration(const ContextMenuRegistration&) = delete;
    ContextMenuRegistration& operator=(const ContextMenuRegistration&) = delete;

private:
    UiObjectFactory previous_;
};

} // namespace platform
