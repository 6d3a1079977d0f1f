#pragma once

#include "platform/com/WinTypes.h"
#include "platform/commands/ItemProperties.h"
#include "platform/seam/Service.h"

namespace platform {

// Shows an entry's properties. Replaceable so that tests look at them without a dialog.
class PropertiesViewer {
public:
    virtual ~PropertiesViewer() = default;
    // Shows `properties` owned by `owner` (may be null) and returns when the user closed them.
    virtual void show(HWND owner, const ItemProperties& properties) = 0;
};

// The one in use: PropertiesDialog unless another is installed (platform/seam/Service.h); tests
// replace it for a scope with Service<PropertiesViewer>::Override.
template <> PropertiesViewer& Service<PropertiesViewer>::standard();
inline PropertiesViewer& propertiesViewer() {
    return Service<PropertiesViewer>::current();
}

} // namespace platform
