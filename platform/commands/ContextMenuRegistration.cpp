/*
 * Puts FileContextMenu::create in place as the maker for IID_IContextMenu and keeps the maker it
 * replaced for the destructor to put back.
 */
#include "platform/commands/ContextMenuRegistration.h"

#include "platform/commands/FileContextMenu.h"

namespace platform {

ContextMenuRegistration::ContextMenuRegistration()
    : previous_(registerUiObjectFactory(IID_IContextMenu, &FileContextMenu::create)) {}

ContextMenuRegistration::~ContextMenuRegistration() {
    registerUiObjectFactory(IID_IContextMenu, std::move(previous_));
}

} // namespace platform
