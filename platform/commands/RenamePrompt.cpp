#include "platform/commands/RenamePrompt.h"

#include "platform/commands/RenameDialog.h"

namespace platform {
namespace {

RenamePrompt* installed = nullptr;

} // namespace

RenamePrompt& renamePrompt() {
    static RenameDialog real;
    return installed ? *installed : real;
}

RenamePrompt* setRenamePrompt(RenamePrompt* replacement) {
    RenamePrompt* previous = installed;
    installed = replacement;
    return previous;
}

} // namespace platform
