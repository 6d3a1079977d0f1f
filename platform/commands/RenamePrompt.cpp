/*
 * Supplies the default rename prompt, one RenameDialog built on first use.
 */
#include "platform/commands/RenamePrompt.h"

#include "platform/commands/RenameDialog.h"

namespace platform {

template <> RenamePrompt& Service<RenamePrompt>::standard() {
    static RenameDialog real;
    return real;
}

} // namespace platform
