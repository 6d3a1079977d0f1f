#include "shell_menu/ShellMenuUnit.h"

#include "platform/ole/Ole.h"

ShellMenuUnit::ShellMenuUnit() {
    OleInitialize(nullptr);
    contextMenus_ = std::make_unique<platform::ContextMenuRegistration>();
}

ShellMenuUnit::~ShellMenuUnit() {
    contextMenus_.reset();
    OleUninitialize();
}
