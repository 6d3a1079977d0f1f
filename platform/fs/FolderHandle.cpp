#include "platform/fs/FolderHandle.h"

#include "platform/fs/DirStream.h"

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

OpenedFolder failedWith(int error) {
    OpenedFolder result;
    result.error = error;
    return result;
}

// The path walked a component at a time. Every step but the last only needs to be searched, so
// it is held with O_PATH as the kernel's own walk would pass through it.
OpenedFolder openByComponents(const std::string& path) {
    UniqueFd current(open(path[0] == '/' ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!current)
        return failedWith(errno);
    std::size_t start = 0;
    while (start < path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        if (end > start) {
            const std::string component = path.substr(start, end - start);
            UniqueFd next(
                openat(current.get(), component.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (!next)
                return failedWith(errno);
            current = std::move(next);
        }
        start = end + 1;
    }
    // Reopened for reading: O_PATH descriptors can neither be listed nor renamed in.
    OpenedFolder result;
    result.fd = UniqueFd(openat(current.get(), ".", folderFlags));
    result.error = result.fd ? 0 : errno;
    return result;
}

// The name under which `parent` holds the folder `child`; empty when none does. A folder that is
// a mount point is listed with the inode of what it covers, so names whose listed inode differs
// are confirmed with a stat.
std::string nameIn(int parent, const struct stat& child) {
    UniqueFd listed(openat(parent, ".", folderFlags));
    if (!listed)
        return {};
    DirStream stream(fdopendir(listed.get()));
    if (!stream)
        return {};
    listed.release();
    while (const dirent* entry = readdir(stream.get())) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN)
            continue;
        struct stat st {};
        if (fstatat(parent, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(st, child))
            return name;
    }
    return {};
}

} // namespace

OpenedFolder openFolder(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos)
        return failedWith(ENOENT);
    OpenedFolder result;
    result.fd = UniqueFd(open(path.c_str(), folderFlags));
    if (result.fd)
        return result;
    if (errno != ENAMETOOLONG)
        return failedWith(errno);
    return openByComponents(path);
}

std::string folderPathOf(int folder) {
    // The kernel names the folder in one call when the name fits in a page.
    const std::string link = "/proc/self/fd/" + std::to_string(folder);
    std::string buffer(PATH_MAX, '\0');
    const ssize_t size = readlink(link.c_str(), buffer.data(), buffer.size());
    if (size > 0 && static_cast<std::size_t>(size) < buffer.size() && buffer[0] == '/') {
        buffer.resize(static_cast<std::size_t>(size));
        struct stat named {
        }, held{};
        if (stat(buffer.c_str(), &named) == 0 && fstat(folder, &held) == 0 && sameFile(named, held))
            return buffer;
    }
    // Longer ones are found by walking up to the root, one parent at a time.
    std::string path;
    UniqueFd current(openat(folder, ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!current)
        return {};
    for (;;) {
        struct stat here {
        }, above{};
        UniqueFd parent(openat(current.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!parent || fstat(current.get(), &here) != 0 || fstat(parent.get(), &above) != 0)
            return {};
        if (sameFile(here, above))
            break;
        const std::string name = nameIn(parent.get(), here);
        if (name.empty()) {
            errno = ENOENT;
            return {};
        }
        path.insert(0, "/" + name);
        current = std::move(parent);
    }
    return path.empty() ? "/" : path;
}

} // namespace platform
