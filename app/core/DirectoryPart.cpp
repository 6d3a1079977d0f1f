#include "app/core/DirectoryPart.h"

namespace extora {

std::string directoryPart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return {};
    return std::string(path.substr(0, slash == 0 ? 1 : slash));
}

} // namespace extora
