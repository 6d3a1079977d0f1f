/*
 * Slices paths at '/' on borrowed views and returns each result as a string of its own.
 */
#include "platform/fs/PathText.h"

namespace platform::path {

std::string withoutTrailingSlashes(std::string_view path) {
    // Stopping at one byte keeps the root and spares back() an empty view.
    while (path.size() > 1 && path.back() == '/')
        path.remove_suffix(1);
    return std::string(path);
}

std::string lastComponent(std::string_view path) {
    // npos + 1 wraps to 0: a bare name is its own last component.
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string parentOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return {};
    // With "/a", slash is 0: a length of 0 would give the bare name's empty answer.
    return std::string(path.substr(0, slash == 0 ? 1 : slash));
}

std::string folderForOpening(std::string_view path) {
    return path.find('/') == std::string_view::npos ? std::string(".") : parentOf(path);
}

std::string join(std::string_view dir, std::string_view name) {
    std::string joined;
    joined.reserve(dir.size() + 1 + name.size());
    joined.append(dir);
    // back() needs a non-empty view, so emptiness is tested first.
    if (!dir.empty() && dir.back() != '/')
        joined.push_back('/');
    joined.append(name);
    return joined;
}

} // namespace platform::path
