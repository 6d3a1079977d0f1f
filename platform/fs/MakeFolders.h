#pragma once

#include <string>
#include <sys/types.h>

namespace platform {

// Makes the folder `path` and every missing folder above it, each new one with `mode` (less the
// umask); folders that exist already are left as they are. True when `path` is a folder at the
// end (made now or before, or reached through a link); false with errno set otherwise.
bool makeFolders(const std::string& path, mode_t mode);

} // namespace platform
