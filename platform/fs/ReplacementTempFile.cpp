#include "platform/fs/ReplacementTempFile.h"

#include "platform/fs/DirStream.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::string_view marker = ".new-";

bool allDigits(std::string_view text) {
    if (text.empty())
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool sameEntry(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

UniqueFd createReplacementTemp(int folder, const std::string& name, mode_t mode,
                               std::string& tempName) {
    static std::atomic<unsigned> counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName =
            name + std::string(marker) + std::to_string(getpid()) + "-" + std::to_string(++counter);
        UniqueFd fd(openat(folder, tempName.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (!fd && errno == EEXIST)
            continue;
        if (!fd)
            return fd;
        // Between its making and this lock another save may take the file for a leftover: then
        // the lock is refused, or the name no longer leads to this file, and a new name is tried.
        // A file system that takes no lock at all (ENOLCK, EOPNOTSUPP) still gets the file: no
        // save there can take it for a leftover, since that needs the lock too.
        const bool locked = flock(fd.get(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
        struct stat made {};
        struct stat named {};
        if (locked && fstat(fd.get(), &made) == 0 &&
            fstatat(folder, tempName.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            sameEntry(made, named))
            return fd;
        if (fstatat(folder, tempName.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            fstat(fd.get(), &made) == 0 && sameEntry(made, named))
            unlinkat(folder, tempName.c_str(), 0);
    }
    errno = EEXIST;
    return UniqueFd();
}

bool isReplacementTempName(const std::string& entry, const std::string& name) {
    std::string_view rest(entry);
    if (rest.size() <= name.size() + marker.size() || rest.substr(0, name.size()) != name)
        return false;
    rest.remove_prefix(name.size());
    if (rest.substr(0, marker.size()) != marker)
        return false;
    rest.remove_prefix(marker.size());
    const std::size_t dash = rest.find('-');
    return dash != std::string_view::npos && allDigits(rest.substr(0, dash)) &&
           allDigits(rest.substr(dash + 1));
}

void removeReplacementLeftovers(int folder, const std::string& name) {
    const int listing = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    const DirStream dir(fdopendir(listing));
    if (!dir) {
        close(listing);
        return;
    }
    while (const dirent* entry = readdir(dir.get())) {
        const std::string entryName = entry->d_name;
        if (!isReplacementTempName(entryName, name))
            continue;
        const UniqueFd fd(openat(folder, entryName.c_str(),
                                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat st {};
        if (!fd || fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid() ||
            st.st_nlink != 1)
            continue;
        // A save still writing it holds it; while this lock is held no save can take it up.
        if (flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        struct stat named {};
        if (fstatat(folder, entryName.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            sameEntry(st, named))
            unlinkat(folder, entryName.c_str(), 0);
    }
}

} // namespace platform
