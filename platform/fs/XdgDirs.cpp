/*
 * Resolves the user's and the system's XDG folders through a lookup function passed in by the
 * caller, so the environment can be substituted. Single folders go through absoluteValue and lists
 * through absoluteList, both of which drop relative values, and each caller then applies its own
 * default. The desktop folder also depends on configHome and homeFolder, since its setting may
 * stand in a file there.
 */
#include "platform/fs/XdgDirs.h"

#include "platform/fs/PathText.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <string_view>
#include <unistd.h>

namespace platform::xdg {
namespace {

bool isAbsolute(const char* value) {
    return value && value[0] == '/';
}

// The value of `name` when it is an absolute path, without trailing slashes; else "".
std::string absoluteValue(const Environment& env, const char* name) {
    const char* value = env(name);
    return isAbsolute(value) ? path::withoutTrailingSlashes(value) : std::string();
}

std::string baseDir(const Environment& env, const char* name, const char* underHome) {
    std::string value = absoluteValue(env, name);
    return value.empty() ? path::join(homeFolder(env), underHome) : value;
}

std::string desktopFromUserDirs(const std::string& configHome, const std::string& home) {
    std::ifstream in(path::join(configHome, "user-dirs.dirs"));
    const std::string key = "XDG_DESKTOP_DIR=";
    std::string line;
    while (std::getline(in, line)) {
        // The key must start the line, so indented lines and comments are passed over.
        if (line.compare(0, key.size(), key) != 0)
            continue;
        std::string value = line.substr(key.size());
        // The length test keeps a lone quote character from counting as both the opening and the
        // closing quote.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // With a home of "/home/u", "$HOME/Desk" becomes "/home/u/Desk". No other variable is
        // expanded.
        if (value.compare(0, 5, "$HOME") == 0)
            value = home + value.substr(5);
        // A value that is still not absolute is skipped and reading goes on, so the first usable
        // line wins.
        if (!value.empty() && value[0] == '/')
            return path::withoutTrailingSlashes(value);
    }
    return {};
}

// The absolute entries of the ":"-separated list in `name`.
std::vector<std::string> absoluteList(const Environment& env, const char* name) {
    std::vector<std::string> dirs;
    const char* value = env(name);
    const std::string_view list = value ? value : "";
    // An empty list takes one round with an empty entry and ends. For "/a::b:/c" the entries are
    // "/a", "", "b" and "/c", of which the first and last are kept.
    for (std::size_t start = 0; start <= list.size();) {
        // With no further colon find gives npos, which min turns into the end of the list; start
        // then lands beyond the size and stops the loop.
        const std::size_t end = std::min(list.find(':', start), list.size());
        const std::string_view entry = list.substr(start, end - start);
        if (!entry.empty() && entry[0] == '/')
            dirs.push_back(path::withoutTrailingSlashes(entry));
        start = end + 1;
    }
    return dirs;
}

} // namespace

const char* processVariable(const char* name) {
    return std::getenv(name);
}

std::string homeFolder(const Environment& env) {
    if (const char* home = env("HOME"); isAbsolute(home))
        return path::withoutTrailingSlashes(home);
    // getpwuid may return null, and its entry can be overwritten by a later call, so the path is
    // copied out at once.
    if (const passwd* entry = getpwuid(getuid()); entry && isAbsolute(entry->pw_dir))
        return path::withoutTrailingSlashes(entry->pw_dir);
    return "/";
}

std::string dataHome(const Environment& env) {
    return baseDir(env, "XDG_DATA_HOME", ".local/share");
}

std::string configHome(const Environment& env) {
    return baseDir(env, "XDG_CONFIG_HOME", ".config");
}

std::string stateHome(const Environment& env) {
    return baseDir(env, "XDG_STATE_HOME", ".local/state");
}

std::string runtimeDir(const Environment& env) {
    return absoluteValue(env, "XDG_RUNTIME_DIR");
}

std::vector<std::string> dataDirs(const Environment& env) {
    std::vector<std::string> dirs = absoluteList(env, "XDG_DATA_DIRS");
    // The defaults also apply when the variable is set but holds no absolute entry.
    if (dirs.empty())
        dirs = {"/usr/local/share", "/usr/share"};
    return dirs;
}

std::vector<std::string> configDirs(const Environment& env) {
    std::vector<std::string> dirs = absoluteList(env, "XDG_CONFIG_DIRS");
    if (dirs.empty())
        dirs = {"/etc/xdg"};
    return dirs;
}

std::vector<std::string> dataSearchDirs(const Environment& env) {
    std::vector<std::string> dirs = dataDirs(env);
    dirs.insert(dirs.begin(), dataHome(env));
    return dirs;
}

std::string desktopDir(const Environment& env) {
    if (std::string desktop = absoluteValue(env, "XDG_DESKTOP_DIR"); !desktop.empty())
        return desktop;
    const std::string home = homeFolder(env);
    // A file that cannot be opened yields no lines, so the result is empty and the default below
    // applies.
    std::string desktop = desktopFromUserDirs(configHome(env), home);
    return desktop.empty() ? path::join(home, "Desktop") : desktop;
}

} // namespace platform::xdg
