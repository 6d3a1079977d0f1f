#pragma once

#include "platform/commands/RenamePrompt.h"

namespace platform {

// A small modal dialog with the name in an edit field, "OK" and "Cancel".
class RenameDialog final : public RenamePrompt {
public:
    bool askNewName(HWND owner, const std::string& currentName, std::string& newName) override;
};

} // namespace platform
