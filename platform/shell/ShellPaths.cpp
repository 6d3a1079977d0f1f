#include "platform/shell/ShellPaths.h"

#include "platform/fs/DirStream.h"
#include "platform/fs/PathText.h"
#include "platform/fs/XdgDirs.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace platform {
namespace {

ShellPaths readShellPaths() {
    ShellPaths paths;
    paths.home = xdg::homeFolder();
    paths.desktop = xdg::desktopDir();
    paths.sendTo = path::join(xdg::dataHome(), "extora/SendTo");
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
        const std::string link = path::join(folder, entry->d_name);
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

// True when the superoptions of a mount ("rw,user_id=1000,group_id=1000") name `user` as the one
// who mounted it: FUSE records the mounting account so.
bool mountedBy(const std::string& superOptions, unsigned user) {
    const std::string wanted = "user_id=" + std::to_string(user);
    std::istringstream options(superOptions);
    for (std::string option; std::getline(options, option, ',');)
        if (option == wanted)
            return true;
    return false;
}

// True when a component of `path` begins with "." (an AppImage's /tmp/.mount_XXXX, a tool's
// mount under ~/.cache): a place the user does not browse to.
bool hasHiddenComponent(const std::string& path) {
    return path.find("/.") != std::string::npos;
}

bool isFuse(const std::string& type) {
    return type == "fuse" || type == "fuseblk" || type.compare(0, 5, "fuse.") == 0;
}

// "%20"-style escapes, as GVFS writes the values in its folder names.
std::string unescapeUri(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() &&
            std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The label of a GVFS folder "scheme:key=value,key=value" (see gvfsPlaces).
std::string gvfsLabel(const std::string& name) {
    const std::size_t colon = name.find(':');
    if (colon == std::string::npos)
        return name;
    std::string host, user, share;
    std::istringstream pairs(name.substr(colon + 1));
    for (std::string pair; std::getline(pairs, pair, ',');) {
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = pair.substr(0, equals);
        const std::string value = unescapeUri(pair.substr(equals + 1));
        if (key == "host" || key == "server")
            host = value;
        else if (key == "user")
            user = value;
        else if (key == "share")
            share = value;
    }
    if (host.empty())
        return name;
    if (!share.empty())
        return share + " on " + host;
    return user.empty() ? host : user + "@" + host;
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

std::vector<Volume> volumesFromMountInfo(const std::string& mountInfo, const std::string& home,
                                         unsigned user) {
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
        std::string type, source, superOptions;
        if (!(fields >> type >> source))
            continue;
        fields >> superOptions;
        mountPoint = unescapeMountField(mountPoint);
        // Another account's FUSE mount is of no use to the user (its server refuses them).
        const bool ownFuse =
            isFuse(type) && mountedBy(superOptions, user) && !hasHiddenComponent(mountPoint);
        const bool listed = isBelow(mountPoint, "/media") || isBelow(mountPoint, "/run/media") ||
                            isBelow(mountPoint, "/mnt") ||
                            (home != "/" && isBelow(mountPoint, home)) || ownFuse;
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
        // A FUSE source is what the user mounted ("ann@host:/srv", "remote:", a folder), no
        // device with a label.
        volume.label =
            isFuse(type) ? unescapeMountField(source) : labelOfDevice(unescapeMountField(source));
        volumes.push_back(volume);
    }
    return volumes;
}

std::vector<Volume> gvfsPlaces(const std::string& gvfsFolder) {
    std::vector<Volume> places;
    DirStream dir(opendir(gvfsFolder.c_str()));
    if (!dir)
        return places;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        // Every entry of the folder is a place; its type as the listing gives it, since a stat
        // may wait for the place's server.
        if (entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN)
            continue;
        places.push_back({path::join(gvfsFolder, name), gvfsLabel(name), false});
    }
    std::sort(places.begin(), places.end(),
              [](const Volume& a, const Volume& b) { return a.mountPath < b.mountPath; });
    return places;
}

std::vector<Volume> currentVolumes() {
    std::ifstream in("/proc/self/mountinfo");
    std::stringstream text;
    text << in.rdbuf();
    std::vector<Volume> volumes =
        volumesFromMountInfo(text.str(), currentShellPaths().home, getuid());
    if (const std::string runtime = xdg::runtimeDir(); !runtime.empty())
        for (Volume& place : gvfsPlaces(path::join(runtime, "gvfs")))
            volumes.push_back(std::move(place));
    return volumes;
}

} // namespace platform
