#pragma once

#include "platform/shell/IShellFolder.h"

#include <string>

namespace platform {

// Asks `folder` for the name of `item` (a list relative to it) in the form `flags` asks for and
// reads whichever of the three STRRET forms the answer uses, freeing a wide answer. True only for
// an S_OK answer of a known form; `name` is then the name, else it is left as it was.
bool readDisplayName(IShellFolder* folder, LPCITEMIDLIST item, SHGDNF flags, std::string& name);

} // namespace platform
