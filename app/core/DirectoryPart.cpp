/*
 * Forwards to platform::path::parentOf, so both names split a path alike.
 */
#include "app/core/DirectoryPart.h"

#include "platform/fs/PathText.h"

namespace extora {

std::string directoryPart(std::string_view path) {
    return platform::path::parentOf(path);
}

} // namespace extora
