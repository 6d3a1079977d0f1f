/*
 * Keeps OLE running for as long as the two registrations exist.
 */
#include "shell_menu/ShellMenuUnit.h"

#include "platform/ole/Ole.h"

ShellMenuUnit::ShellMenuUnit() {
    OleInitialize(nullptr);
    contextMenus_ = std::make_unique<platform::ContextMenuRegistration>();
    dataObjects_ = std::make_unique<platform::DataObjectRegistration>();
}

ShellMenuUnit::~ShellMenuUnit() {
    // Reset by hand, since members are otherwise destroyed only after this body, when OLE has
    // ended.
    dataObjects_.reset();
    contextMenus_.reset();
    OleUninitialize();
}
