#pragma once

#include "platform/com/WinTypes.h"
#include "platform/commands/ItemProperties.h"

namespace platform {

// Shows an entry's properties. Replaceable so that tests look at them without a dialog.
class PropertiesViewer {
public:
    virtual ~PropertiesViewer() = default;
    // Shows `properties` owned by `owner` (may be null) and returns when the user closed them.
    virtual void show(HWND owner, const ItemProperties& properties) = 0;
};

// The one in use: PropertiesDialog unless another is installed.
PropertiesViewer& propertiesViewer();
// Installs `replacement` (not owned; it must outlive its use; null restores PropertiesDialog) and
// returns the one installed before (null for PropertiesDialog).
PropertiesViewer* setPropertiesViewer(PropertiesViewer* replacement);

} // namespace platform
