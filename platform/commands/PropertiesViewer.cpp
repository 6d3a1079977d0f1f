#include "platform/commands/PropertiesViewer.h"

#include "platform/commands/PropertiesDialog.h"

namespace platform {
namespace {

PropertiesViewer* installed = nullptr;

} // namespace

PropertiesViewer& propertiesViewer() {
    static PropertiesDialog real;
    return installed ? *installed : real;
}

PropertiesViewer* setPropertiesViewer(PropertiesViewer* replacement) {
    PropertiesViewer* previous = installed;
    installed = replacement;
    return previous;
}

} // namespace platform
