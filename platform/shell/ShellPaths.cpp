#include "platform/shell/ShellPaths.h"

#include "platform/fs/DirStream.h"
#include "platform/fs/XdgBaseDirectories.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace platform {
namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// XDG_DESKTOP_DIR="$HOME/Desktop" from user-dirs.dirs: only "$HOME/..." or absolute values count.
std::string desktopFromUserDirs(const std::string& configHome, const std::string& home) {
    std::ifstream in(configHome + "/user-dirs.dirs");
    std::string line;
    while (std::getline(in, line)) {
        const std::string key = "XDG_DESKTOP_DIR=";
        if (line.compare(0, key.size(), key) != 0)
            continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.compare(0, 5, "$HOME") == 0)
            value = home + value.substr(5);
        if (!value.empty() && value[0] == '/')
            return withoutTrailingSlash(value);
    }
    return {};
}

ShellPaths readShellPaths() {
    ShellPaths paths;
    paths.home = homeFolder();
    const std::string configHome = xdgConfigHome();
    paths.desktop = withoutTrailingSlash(variable("XDG_DESKTOP_DIR"));
    if (paths.desktop.empty() || paths.desktop[0] != '/')
        paths.desktop = desktopFromUserDirs(configHome, paths.home);
    if (paths.desktop.empty())
        paths.desktop = paths.home + "/Desktop";
    paths.sendTo = xdgDataHome() + "/extora/SendTo";
    return paths;
}

// Mountinfo escapes blanks, tabs, newlines and backslashes as \ooo.
std::string unescapeMountField(const std::string& field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string octal = field.substr(i + 1, 3);
            if (octal.size() == 3 && octal.find_first_not_of("01234567") == std::string::npos) {
                out += static_cast<char>(std::stoi(octal, nullptr, 8));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

bool isBelow(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() + 1 && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

bool isPseudoFileSystem(const std::string& type) {
    static const char* const pseudo[] = {
        "proc",    "sysfs",      "devtmpfs", "devpts",  "tmpfs",    "cgroup",
        "cgroup2", "securityfs", "debugfs",  "tracefs", "configfs", "fusectl",
        "mqueue",  "hugetlbfs",  "pstore",   "bpf",     "autofs",   "binfmt_misc",
        "nsfs",    "overlay",    "squashfs", "ramfs",   "efivarfs", "rpc_pipefs"};
    for (const char* p : pseudo)
        if (type == p)
            return true;
    return type.compare(0, 9, "fuse.gvfs") == 0 || type == "fuse.portal";
}

// /dev/disk/by-label holds one symlink per labelled device, its name the label with "\x20"-style
// escapes.
std::string labelOfDevice(const std::string& device) {
    char wanted[PATH_MAX];
    if (device.empty() || device[0] != '/' || !realpath(device.c_str(), wanted))
        return {};
    const std::string folder = "/dev/disk/by-label";
    DirStream dir(opendir(folder.c_str()));
    if (!dir)
        return {};
    while (const dirent* entry = readdir(dir.get())) {
        char target[PATH_MAX];
        const std::string link = folder + "/" + entry->d_name;
        if (entry->d_name[0] == '.' || !realpath(link.c_str(), target) ||
            std::string(target) != wanted)
            continue;
        std::string label;
        for (const char* p = entry->d_name; *p; ++p) {
            if (p[0] == '\\' && p[1] == 'x' && std::isxdigit(static_cast<unsigned char>(p[2])) &&
                std::isxdigit(static_cast<unsigned char>(p[3]))) {
                label += static_cast<char>(std::stoi(std::string(p + 2, 2), nullptr, 16));
                p += 3;
            } else {
                label += *p;
            }
        }
        return label;
    }
    return {};
}

} // namespace

const ShellPaths& currentShellPaths() {
    static const char* const names[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DESKTOP_DIR",
                                        "XDG_DATA_HOME"};
    static std::string seen[std::size(names)];
    static bool valid = false;
    static ShellPaths cached;
    // Called for every item the shell names: compare in place, allocate only on a change.
    bool changed = !valid;
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const char* value = std::getenv(names[i]);
        if (seen[i] != (value ? value : "")) {
            seen[i] = value ? value : "";
            changed = true;
        }
    }
    if (changed) {
        cached = readShellPaths();
        valid = true;
    }
    return cached;
}

std::vector<Volume> volumesFromMountInfo(const std::string& mountInfo, const std::string& home) {
    std::vector<Volume> volumes{{"/", {}, false}};
    std::istringstream in(mountInfo);
    std::string line;
    while (std::getline(in, line)) {
        // id parent major:minor root mountpoint options [optional...] - type source superoptions
        std::istringstream fields(line);
        std::string id, parent, device, root, mountPoint, options, field;
        if (!(fields >> id >> parent >> device >> root >> mountPoint >> options))
            continue;
        while (fields >> field && field != "-") {
        }
        std::string type, source;
        if (!(fields >> type >> source))
            continue;
        mountPoint = unescapeMountField(mountPoint);
        const bool listed = isBelow(mountPoint, "/media") || isBelow(mountPoint, "/run/media") ||
                            isBelow(mountPoint, "/mnt") ||
                            (home != "/" && isBelow(mountPoint, home));
        if (!listed || isPseudoFileSystem(type))
            continue;
        bool known = false;
        for (const Volume& v : volumes)
            known = known || v.mountPath == mountPoint;
        if (known)
            continue;
        Volume volume;
        volume.mountPath = mountPoint;
        volume.removable = isBelow(mountPoint, "/media") || isBelow(mountPoint, "/run/media");
        volume.label = labelOfDevice(unescapeMountField(source));
        volumes.push_back(volume);
    }
    return volumes;
}

std::vector<Volume> currentVolumes() {
    std::ifstream in("/proc/self/mountinfo");
    std::stringstream text;
    text << in.rdbuf();
    return volumesFromMountInfo(text.str(), currentShellPaths().home);
}

} // namespace platform
