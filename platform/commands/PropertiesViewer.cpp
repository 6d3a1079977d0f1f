/*
 * Supplies the default properties viewer, one PropertiesDialog built on first use.
 */
#include "platform/commands/PropertiesViewer.h"

#include "platform/commands/PropertiesDialog.h"

namespace platform {

template <> PropertiesViewer& Service<PropertiesViewer>::standard() {
    static PropertiesDialog real;
    return real;
}

} // namespace platform
