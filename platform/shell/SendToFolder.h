#pragma once

#include "platform/shell/ShellPaths.h"

namespace platform {

// Makes sure the Send To folder exists: when it does not, it is created (with its parents) and
// given link files to the home and desktop folders. False when it cannot be made.
bool ensureSendToFolder(const ShellPaths& paths);

} // namespace platform
