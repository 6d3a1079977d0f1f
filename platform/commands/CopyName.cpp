/*
 * Builds the name of a numbered copy by setting a mark between stem and extension.
 */
#include "platform/commands/CopyName.h"

namespace platform {

std::string copyName(const std::string& name, int n, bool isDirectory) {
    if (n <= 0)
        return name;
    std::string stem = name;
    std::string extension;
    const std::size_t dot = name.rfind('.');
    // A dot at position 0 starts no extension: ".bashrc" becomes ".bashrc (copy)".
    if (!isDirectory && dot != std::string::npos && dot > 0) {
        stem = name.substr(0, dot);
        extension = name.substr(dot);
    }
    const std::string mark = n == 1 ? " (copy)" : " (copy " + std::to_string(n) + ")";
    return stem + mark + extension;
}

} // namespace platform
