#include "platform/fs/XdgBaseDirectories.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace {

std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// An absolute value of the variable `name`, or empty.
std::string absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? withoutTrailingSlash(value) : std::string();
}

std::string underHomeUnlessSet(const char* name, const char* belowHome) {
    std::string value = absoluteVariable(name);
    if (!value.empty())
        return value;
    const std::string home = homeFolder();
    return (home == "/" ? "" : home) + belowHome;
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

std::string configHome() {
    return underHomeUnlessSet("XDG_CONFIG_HOME", "/.config");
}

std::string dataHome() {
    return underHomeUnlessSet("XDG_DATA_HOME", "/.local/share");
}

} // namespace platform
