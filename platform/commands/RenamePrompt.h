#pragma once

#include "platform/com/WinTypes.h"

#include <string>

namespace platform {

// Asks the user for an entry's new name. Replaceable so that tests answer without a dialog.
class RenamePrompt {
public:
    virtual ~RenamePrompt() = default;
    // Shows `currentName` (raw bytes) for editing, owned by `owner` (may be null). True with
    // `newName` (raw bytes) when the user confirmed a name different from the current one.
    virtual bool askNewName(HWND owner, const std::string& currentName, std::string& newName) = 0;
};

// The one in use: RenameDialog unless another is installed.
RenamePrompt& renamePrompt();
// Installs `replacement` (not owned; it must outlive its use; null restores RenameDialog) and
// returns the one installed before (null for RenameDialog).
RenamePrompt* setRenamePrompt(RenamePrompt* replacement);

} // namespace platform
