/*
 * Resolves per-user folders from environment variables, falling back to the home folder plus a
 * fixed suffix. The three xdg functions share baseFolder, which asks homeFolder only when the
 * variable gives no absolute path.
 */
#include "platform/fs/XdgBaseDirectories.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace {

std::string withoutTrailingSlash(std::string path) {
    // The length test keeps "/" itself from becoming empty.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// An absolute value of `name`, or empty.
std::string absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || value[0] != '/')
        return {};
    return withoutTrailingSlash(value);
}

std::string baseFolder(const char* variable, const char* belowHome) {
    std::string folder = absoluteVariable(variable);
    if (!folder.empty())
        return folder;
    const std::string home = homeFolder();
    // The suffixes start with a slash, so a home of "/" is dropped first: the result is
    // "/.config", not "//.config".
    return (home == "/" ? std::string() : home) + belowHome;
}

} // namespace

std::string homeFolder() {
    std::string home = absoluteVariable("HOME");
    if (home.empty()) {
        if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && entry->pw_dir[0])
            home = withoutTrailingSlash(entry->pw_dir);
    }
    return home.empty() ? "/" : home;
}

std::string xdgConfigHome() {
    return baseFolder("XDG_CONFIG_HOME", "/.config");
}

std::string xdgDataHome() {
    return baseFolder("XDG_DATA_HOME", "/.local/share");
}

std::string xdgStateHome() {
    return baseFolder("XDG_STATE_HOME", "/.local/state");
}

} // namespace platform
