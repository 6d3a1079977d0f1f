/*
 * Works out, once per folder, which directories an overlay mount would refuse to rename. The
 * constructor matches the folder's mount ID to its mountinfo line, rebuilds the folder's path
 * inside the overlay and opens that path in each lower layer. refusesMove then only looks names up
 * through those descriptors. Any early return leaves the list of layers empty, which refusesMove
 * reads as nothing refused.
 */
#include "app/core/OverlayLayers.h"

#include "platform/fs/FolderHandle.h"

#include <fcntl.h>
#include <fstream>
#include <linux/magic.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/statfs.h>

#ifndef STATX_MNT_ID
#define STATX_MNT_ID 0x00001000U
#endif

namespace extora {
namespace {

// Undoes the octal escapes (\040 and the like) of /proc/self/mountinfo.
std::string unescaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A first digit up to 3 keeps the value within one byte: \040 gives 0 * 64 + 4 * 8 + 0 =
        // 32, a blank.
        if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '3') {
            out += static_cast<char>((text[i + 1] - '0') * 64 + (text[i + 2] - '0') * 8 +
                                     (text[i + 3] - '0'));
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The value of `key=` among the comma-separated `options`; empty when absent.
std::string optionValue(const std::string& options, const std::string& key) {
    std::stringstream in(options);
    std::string option;
    while (std::getline(in, option, ','))
        if (option.rfind(key + "=", 0) == 0)
            return option.substr(key.size() + 1);
    return {};
}

// The mount's own option wins over the module's default, and any value other than "on" counts as
// not redirecting. An unreadable default counts the same.
bool redirectsDirectories(const std::string& options) {
    const std::string mode = optionValue(options, "redirect_dir");
    if (!mode.empty())
        return mode == "on";
    std::ifstream defaults("/sys/module/overlay/parameters/redirect_dir");
    std::string value;
    return defaults >> value && value == "Y";
}

} // namespace

OverlayLayers::OverlayLayers(int folder) : folder_(folder) {
    struct statfs fs {};
    struct statx sx {};
    // statx can succeed without filling in the mount ID, so its bit in stx_mask has to be tested
    // too.
    if (fstatfs(folder, &fs) != 0 || fs.f_type != OVERLAYFS_SUPER_MAGIC ||
        statx(folder, "", AT_EMPTY_PATH, STATX_MNT_ID, &sx) != 0 || !(sx.stx_mask & STATX_MNT_ID))
        return;
    const std::string path = platform::folderPathOf(folder);
    std::ifstream mountinfo("/proc/self/mountinfo");
    std::string line;
    while (std::getline(mountinfo, line)) {
        // id parent major:minor root mount-point options [optional fields] - type source super
        std::istringstream fields(line);
        std::string id, parent, device, root, mountPoint;
        fields >> id >> parent >> device >> root >> mountPoint;
        if (id != std::to_string(sx.stx_mnt_id))
            continue;
        // The number of optional fields varies, so the type and options are found from the
        // separator and not by position.
        const std::size_t dash = line.find(" - ");
        if (dash == std::string::npos)
            return;
        std::istringstream tail(line.substr(dash + 3));
        std::string type, source, options;
        tail >> type >> source >> options;
        mountPoint = unescaped(mountPoint);
        if (type != "overlay" || redirectsDirectories(options) ||
            path.compare(0, mountPoint.size(), mountPoint) != 0)
            return;
        std::string inside = path.substr(mountPoint.size());
        root = unescaped(root);
        // A bind mount can show just a subtree of the overlay, while lowerdir names whole layers.
        // With root /a, mount point /mnt and folder /mnt/b, the path to open in each layer is
        // /a/b.
        if (root != "/")
            inside = root + inside;
        // Layers are joined by ":" ("::" before data-only layers); a ":" in a name is escaped.
        std::stringstream lowers(optionValue(options, "lowerdir"));
        std::string lower;
        while (std::getline(lowers, lower, ':')) {
            if (lower.empty())
                continue;
            platform::OpenedFolder opened = platform::openFolder(unescaped(lower) + inside);
            if (opened.fd)
                lowers_.push_back(std::move(opened.fd));
        }
        return;
    }
}

bool OverlayLayers::refusesMove(const std::string& name) const {
    if (lowers_.empty())
        return false;
    // Without following links, so that a link to a directory counts as a link, which can be
    // renamed.
    struct stat st {};
    if (fstatat(folder_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode))
        return false;
    for (const platform::UniqueFd& lower : lowers_)
        if (fstatat(lower.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISDIR(st.st_mode))
            return true;
    return false;
}

} // namespace extora
