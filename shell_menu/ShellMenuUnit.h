#pragma once

#include "platform/commands/ContextMenuRegistration.h"
#include "platform/commands/DataObjectRegistration.h"

#include <memory>

// The start and end of the context menu and drag source unit, for main(): made before the shell
// state and the forms, it starts OLE (OleInitialize, its result ignored) and then lets the shell
// hand out its context menu and data objects; destroyed after them, it withdraws those and ends
// OLE last.
class ShellMenuUnit {
public:
    ShellMenuUnit();
    ~ShellMenuUnit();
    ShellMenuUnit(const ShellMenuUnit&) = delete;
    ShellMenuUnit& operator=(const ShellMenuUnit&) = delete;

private:
    std::unique_ptr<platform::ContextMenuRegistration> contextMenus_;
    std::unique_ptr<platform::DataObjectRegistration> dataObjects_;
};
