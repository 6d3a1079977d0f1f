/*
 * Resolves symbolic links at the end of a path one at a time, judging the owner of each link and
 * the mode of its folder before reading its target. The loop carries the current path from hop to
 * hop and ends at a name that is no link, at a procfs link, or with an error.
 */
#include "platform/fs/TrustedLinks.h"

#include "platform/fs/PathText.h"
#include "platform/fs/UniqueFd.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

// As many hops as the kernel follows in one path.
constexpr int maxHops = 40;

// In a 0777 folder the first rule accepts only the user's own link; in a 0755 folder it accepts
// anyone's. The second refuses even the user's own link in a 0775 folder.
bool isTrusted(const struct stat& link, const struct stat& folder, LinkTrust trust) {
    const bool own = link.st_uid == geteuid();
    const bool sharedFolder = (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    switch (trust) {
    case LinkTrust::OwnLinkOrUnsharedFolder:
        return own || !sharedFolder;
    case LinkTrust::OwnOrRootLinkInUnsharedFolder:
        return (own || link.st_uid == 0) && !sharedFolder;
    }
    return false;
}

// The target text of the link open as `linkFd` (O_PATH | O_NOFOLLOW), or nothing.
bool readLinkAt(int linkFd, std::string& target) {
    std::vector<char> buffer(PATH_MAX);
    for (;;) {
        const ssize_t n = readlinkat(linkFd, "", buffer.data(), buffer.size());
        if (n < 0)
            return false;
        // readlinkat cuts a long target without an error, so a completely filled buffer may hold a
        // partial text and is retried at double size.
        if (static_cast<std::size_t>(n) < buffer.size()) {
            target.assign(buffer.data(), static_cast<std::size_t>(n));
            return !target.empty();
        }
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace

ResolvedPath followTrustedLinks(const std::string& path, LinkTrust trust) {
    if (path.empty() || path.find('\0') != std::string::npos)
        return {false, ENOENT, {}};
    std::string current = path;
    // The inclusive bound lets 40 links be followed, with one more pass to find that the result is
    // no link; a 41st link gives ELOOP.
    for (int hop = 0; hop <= maxHops; ++hop) {
        const UniqueFd link(open(current.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat linkStat {};
        if (!link || fstat(link.get(), &linkStat) != 0 || !S_ISLNK(linkStat.st_mode))
            return {true, 0, current};
        const std::string folder = path::folderForOpening(current);
        struct stat folderStat {};
        if (stat(folder.c_str(), &folderStat) != 0 || !isTrusted(linkStat, folderStat, trust))
            return {false, EACCES, {}};
        struct statfs fileSystem {};
        // Tested after isTrusted, so procfs links must pass the rule as well.
        if (fstatfs(link.get(), &fileSystem) == 0 && fileSystem.f_type == PROC_SUPER_MAGIC)
            return {true, 0, current, true};
        std::string target;
        if (!readLinkAt(link.get(), target))
            return {false, errno != 0 ? errno : EINVAL, {}};
        // A relative target counts from the link's folder: ../c in /a becomes /a/../c.
        current = target[0] == '/' ? target : folder + "/" + target;
    }
    return {false, ELOOP, {}};
}

} // namespace platform
