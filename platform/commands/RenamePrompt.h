#pragma once

#include "platform/com/WinTypes.h"
#include "platform/seam/Service.h"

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

// The one in use: RenameDialog unless another is installed (platform/seam/Service.h); tests
// replace it for a scope with Service<RenamePrompt>::Override.
template <> RenamePrompt& Service<RenamePrompt>::standard();
inline RenamePrompt& renamePrompt() {
    return Service<RenamePrompt>::current();
}

} // namespace platform
