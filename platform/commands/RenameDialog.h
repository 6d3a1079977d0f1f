#pragma once

#include "platform/commands/RenamePrompt.h"

namespace platform {

// A small modal dialog with the name in an edit field, "OK" and "Cancel". The name shows as every
// control shows names (platform::toDisplayQString: an odd byte as "\xHH").
class RenameDialog final : public RenamePrompt {
public:
    bool askNewName(HWND owner, const std::string& currentName, std::string& newName) override;
};

} // namespace platform
