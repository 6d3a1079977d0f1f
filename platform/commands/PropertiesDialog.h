#pragma once

#include "platform/commands/PropertiesViewer.h"

namespace platform {

// A modal dialog listing the properties in labelled rows, closed by "Close".
class PropertiesDialog final : public PropertiesViewer {
public:
    void show(HWND owner, const ItemProperties& properties) override;
};

} // namespace platform
