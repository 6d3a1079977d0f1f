#include "platform/fs/TrustedPath.h"

#include "platform/fs/FuseOwners.h"
#include "platform/fs/PathText.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <linux/magic.h>
#include <optional>
#include <sys/statfs.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

// As many links as the kernel follows in one path.
constexpr int maxLinks = 40;

// Owners are taken as the file system reports them only where it can be believed (see
// FuseOwners): another account's FUSE mount is others' ground, its files no one's the user
// trusts and writable by anyone. `fd` is the file `st` describes, open, or -1 where none is.
bool own(const struct stat& st, int fd) {
    return st.st_uid == geteuid() && ownersBelieved(fd, st.st_dev);
}

bool ownOrRoot(const struct stat& st, int fd) {
    return (st.st_uid == geteuid() || st.st_uid == 0) && ownersBelieved(fd, st.st_dev);
}

bool writableByOthers(const struct stat& st, int fd) {
    return (st.st_mode & (S_IWGRP | S_IWOTH)) != 0 || !ownersBelieved(fd, st.st_dev);
}

// A folder in which no other account can put, rename or remove an entry of the user's or root's:
// the user's or root's, and either writable by no one else or sticky (where only an entry's
// owner, the folder's owner and root may move the entry).
bool entriesKeptFromOthers(const struct stat& folder, int fd) {
    return ownOrRoot(folder, fd) &&
           (!writableByOthers(folder, fd) || (folder.st_mode & S_ISVTX) != 0);
}

// What a walk asks of the folders on its way, besides the links it follows.
struct WalkRule {
    LinkTrust links;
    // Folders on the way may be anyone's (the folder to rename in lies where the user put it);
    // the links followed must then lie in folders whose entries others cannot replace.
    bool anyFolders = false;
    // Every folder on the way keeps its entries from others (the program's own files).
    bool keptFolders = false;
};

// 0 when the walk may pass through the folder `st`, open as `fd`.
int folderRefusal(const struct stat& st, int fd, const WalkRule& rule) {
    if (!rule.anyFolders && !ownOrRoot(st, fd))
        return EACCES;
    if (rule.keptFolders && !entriesKeptFromOthers(st, fd))
        return EACCES;
    return 0;
}

bool linkTrusted(const struct stat& link, int linkFd, const struct stat& folder, int folderFd,
                 const WalkRule& rule) {
    if (!ownOrRoot(link, linkFd))
        return false;
    if (rule.anyFolders)
        return entriesKeptFromOthers(folder, folderFd);
    return rule.links != LinkTrust::OwnOrRootInUnsharedFolder ||
           !writableByOthers(folder, folderFd);
}

// `walked` and a component after it, as the walk names a step it refused.
std::string joined(const std::string& walked, const std::string& name) {
    if (walked.empty())
        return name;
    return walked.back() == '/' ? walked + name : walked + "/" + name;
}

// Pushes the components of `path` so that the first one is taken next (the stack's back); a
// path ending in "/" ends with "." (the folder itself).
void pushComponents(std::vector<std::string>& stack, const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        if (end > start)
            parts.push_back(path.substr(start, end - start));
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    if (!path.empty() && path.back() == '/' && !parts.empty())
        parts.emplace_back(".");
    stack.insert(stack.end(), parts.rbegin(), parts.rend());
}

// The target text of the link open as `link` (O_PATH | O_NOFOLLOW), read from the link itself
// so that a link swapped in meanwhile is never read.
bool readLinkAt(int link, std::string& target) {
    std::vector<char> buffer(PATH_MAX);
    for (;;) {
        const ssize_t n = readlinkat(link, "", buffer.data(), buffer.size());
        if (n < 0)
            return false;
        if (static_cast<std::size_t>(n) < buffer.size()) {
            target.assign(buffer.data(), static_cast<std::size_t>(n));
            if (target.empty())
                errno = ENOENT;
            return !target.empty();
        }
        buffer.resize(buffer.size() * 2);
    }
}

TrustedPlace failed(int error, std::string refused = {}) {
    TrustedPlace place;
    place.error = error != 0 ? error : EINVAL;
    place.refused = std::move(refused);
    return place;
}

UniqueFd openStart(bool absolute, struct stat& st) {
    UniqueFd fd(open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (fd && fstat(fd.get(), &st) != 0)
        fd.reset();
    return fd;
}

// With `make`, every missing component, the last one included, is made with that mode in the
// folder reached so far, through its descriptor, and then taken as any component that was there:
// opened without following a link and checked by the rule. So nothing is made through a link the
// rule does not follow.
TrustedPlace walk(const std::string& path, const WalkRule& rule, bool followLast,
                  std::optional<mode_t> make = std::nullopt) {
    if (path.empty() || path.find('\0') != std::string::npos)
        return failed(ENOENT);
    struct stat folderStat {};
    std::string walked = path[0] == '/' ? "/" : ".";
    UniqueFd folder = openStart(path[0] == '/', folderStat);
    if (!folder)
        return failed(errno);
    if (const int refusal = folderRefusal(folderStat, folder.get(), rule); refusal != 0)
        return failed(refusal, walked);
    if (walked == ".")
        walked.clear();
    std::vector<std::string> rest;
    pushComponents(rest, path);
    if (rest.empty())
        rest.emplace_back(".");
    int links = 0;
    while (!rest.empty()) {
        std::string name = std::move(rest.back());
        rest.pop_back();
        const bool last = rest.empty();
        UniqueFd entry(openat(folder.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!entry && errno == ENOENT && make) {
            // A level made meanwhile by someone else (EEXIST) is checked as one found.
            if (mkdirat(folder.get(), name.c_str(), *make) != 0 && errno != EEXIST)
                return failed(errno);
            entry.reset(openat(folder.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        }
        if (!entry) {
            if (last && errno == ENOENT)
                return {std::move(folder), std::move(name), false, 0, {}};
            return failed(errno);
        }
        struct stat st {};
        if (fstat(entry.get(), &st) != 0)
            return failed(errno);
        if (S_ISLNK(st.st_mode)) {
            if (last && !followLast)
                return {std::move(folder), std::move(name), false, 0, {}};
            if (!linkTrusted(st, entry.get(), folderStat, folder.get(), rule))
                return failed(EACCES, joined(walked, name));
            struct statfs fileSystem {};
            if (last && fstatfs(entry.get(), &fileSystem) == 0 &&
                fileSystem.f_type == PROC_SUPER_MAGIC)
                return {std::move(folder), std::move(name), true, 0, {}};
            if (++links > maxLinks)
                return failed(ELOOP);
            std::string target;
            if (!readLinkAt(entry.get(), target))
                return failed(errno);
            if (target[0] == '/') {
                walked = "/";
                folder = openStart(true, folderStat);
                if (!folder)
                    return failed(errno);
                if (const int refusal = folderRefusal(folderStat, folder.get(), rule); refusal != 0)
                    return failed(refusal, walked);
            }
            pushComponents(rest, target);
            continue;
        }
        if (last)
            return {std::move(folder), std::move(name), false, 0, {}};
        if (!S_ISDIR(st.st_mode))
            return failed(ENOTDIR);
        walked = joined(walked, name);
        if (const int refusal = folderRefusal(st, entry.get(), rule); refusal != 0)
            return failed(refusal, walked);
        folder = std::move(entry);
        folderStat = st;
    }
    return failed(ENOENT);
}

// checkOwnFile for the file `st` describes, open as `fd` (-1: none).
int checkOwnFileOn(const struct stat& st, int fd, OwnFileUse use) {
    const bool mine = own(st, fd);
    switch (use) {
    case OwnFileUse::WrittenInPlace:
        if (S_ISREG(st.st_mode))
            return !mine ? EACCES : st.st_nlink > 1 ? EMLINK : 0;
        if (S_ISFIFO(st.st_mode))
            return mine ? 0 : EACCES;
        if (S_ISCHR(st.st_mode))
            return ownOrRoot(st, fd) ? 0 : EACCES;
        return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    case OwnFileUse::Settings:
        // A second name could be another account's hard link to a file of the user's or root's
        // (where fs.protected_hardlinks=0 lets it make one): its content is no settings.
        if (!S_ISREG(st.st_mode))
            return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        if (!ownOrRoot(st, fd) || writableByOthers(st, fd))
            return EACCES;
        return st.st_nlink > 1 ? EMLINK : 0;
    case OwnFileUse::Program:
        if (!S_ISREG(st.st_mode))
            return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return ownOrRoot(st, fd) && !writableByOthers(st, fd) ? 0 : EACCES;
    case OwnFileUse::ReadBack:
        if (!S_ISREG(st.st_mode))
            return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return !mine ? EACCES : st.st_nlink > 1 ? EMLINK : 0;
    }
    return EINVAL;
}

OwnFile failedFile(int error) {
    OwnFile file;
    file.error = error != 0 ? error : EINVAL;
    return file;
}

OwnFile openIn(int folder, const std::string& name, int flags, mode_t mode, OwnFileUse use,
               bool descriptorLink) {
    const int base = (flags & ~(O_CREAT | O_EXCL | O_TRUNC)) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC |
                     (descriptorLink ? 0 : O_NOFOLLOW);
    OwnFile file;
    // Made here, the file is the user's own even where the file system gives it another owner.
    // A name taken meanwhile is then opened as any existing file, and a name freed meanwhile is
    // tried again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if ((flags & O_CREAT) != 0 && !descriptorLink) {
            file.fd.reset(openat(folder, name.c_str(), base | O_CREAT | O_EXCL, mode));
            if (file.fd) {
                if (fstat(file.fd.get(), &file.st) != 0)
                    return failedFile(errno);
                file.created = true;
                return file;
            }
            if (errno != EEXIST)
                return failedFile(errno);
        }
        file.fd.reset(openat(folder, name.c_str(), base));
        if (file.fd)
            break;
        if (errno != ENOENT || (flags & O_CREAT) == 0 || descriptorLink)
            return failedFile(errno);
    }
    if (!file.fd)
        return failedFile(ENOENT);
    if (fstat(file.fd.get(), &file.st) != 0)
        return failedFile(errno);
    int error = checkOwnFileOn(file.st, file.fd.get(), use);
    // A descriptor of the process's own was handed over by whoever started it (a redirection, a
    // pipe, `sudo` keeping the user's terminal), not planted by another account: only its kind
    // counts.
    if (descriptorLink && (error == EACCES || error == EMLINK))
        error = 0;
    if (error != 0) {
        // The status stays, so that the caller can say why the file was refused.
        OwnFile refused = failedFile(error);
        refused.st = file.st;
        return refused;
    }
    return file;
}

// 0 when the folder open as `fd` is one of the user's private folders.
int checkPrivateFolder(int fd) {
    struct stat st {};
    if (fstat(fd, &st) != 0)
        return errno;
    if (S_ISLNK(st.st_mode))
        return ELOOP;
    if (!S_ISDIR(st.st_mode))
        return ENOTDIR;
    if (!own(st, fd) || writableByOthers(st, fd))
        return EACCES;
    return 0;
}

// The entry `name` of `folder` as one of the user's private folders, without following a link,
// made first (mode 0700) with `make` when missing; open as O_PATH. Nothing and errno set when it
// fails.
UniqueFd openPrivateLevel(int folder, const std::string& name, bool make) {
    if (make && mkdirat(folder, name.c_str(), 0700) != 0 && errno != EEXIST)
        return UniqueFd();
    UniqueFd level(openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!level)
        return UniqueFd();
    if (const int error = checkPrivateFolder(level.get()); error != 0) {
        errno = error;
        return UniqueFd();
    }
    return level;
}

} // namespace

TrustedPlace reachTrustedPlace(const std::string& path, LinkTrust trust) {
    return walk(path, WalkRule{trust}, true);
}

int checkOwnFile(const struct stat& st, OwnFileUse use) {
    return checkOwnFileOn(st, -1, use);
}

OwnFile openOwnFile(const std::string& path, int flags, mode_t mode, OwnFileUse use) {
    const TrustedPlace place = reachTrustedPlace(path, use == OwnFileUse::WrittenInPlace
                                                           ? LinkTrust::OwnOrRoot
                                                           : LinkTrust::OwnOrRootInUnsharedFolder);
    if (!place.ok())
        return failedFile(place.error);
    return openIn(place.folder.get(), place.name, flags, mode, use, place.descriptorLink);
}

bool ownFileWritable(const std::string& path) {
    const TrustedPlace place = reachTrustedPlace(path, LinkTrust::OwnOrRoot);
    if (!place.ok())
        return false;
    const int folder = place.folder.get();
    const char* name = place.name.c_str();
    const int noFollow = place.descriptorLink ? 0 : AT_SYMLINK_NOFOLLOW;
    struct stat st {};
    if (fstatat(folder, name, &st, noFollow) == 0) {
        const int error = checkOwnFile(st, OwnFileUse::WrittenInPlace);
        const bool kindOnly = place.descriptorLink && (error == EACCES || error == EMLINK);
        return (error == 0 || kindOnly) && faccessat(folder, name, W_OK, AT_EACCESS) == 0;
    }
    return errno == ENOENT && faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) == 0;
}

OwnFile openOwnFileAt(int folder, const std::string& name, int flags, OwnFileUse use) {
    if (name.empty() || name.find('/') != std::string::npos)
        return failedFile(EINVAL);
    return openIn(folder, name, flags & ~O_CREAT, 0, use, false);
}

bool makeTrustedFolders(const std::string& path, LinkTrust trust, mode_t mode) {
    const TrustedPlace place = walk(path, WalkRule{trust}, true, mode);
    if (!place.ok()) {
        errno = place.error;
        return false;
    }
    struct stat st {};
    if (fstatat(place.folder.get(), place.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    errno = !S_ISDIR(st.st_mode) ? ENOTDIR : !ownOrRoot(st, -1) ? EACCES : 0;
    return errno == 0;
}

UniqueFd openPrivateFolder(const std::string& path, bool make) {
    const std::string folderPath = path::withoutTrailingSlashes(path);
    const TrustedPlace parent =
        walk(path::folderForOpening(folderPath), WalkRule{LinkTrust::OwnOrRootInUnsharedFolder},
             false, make ? std::optional<mode_t>(0700) : std::nullopt);
    if (!parent.ok()) {
        errno = parent.error;
        return UniqueFd();
    }
    const UniqueFd parentFd = openPrivateLevel(parent.folder.get(), parent.name, make);
    if (!parentFd)
        return UniqueFd();
    const UniqueFd folder = openPrivateLevel(parentFd.get(), path::lastComponent(folderPath), make);
    if (!folder)
        return UniqueFd();
    // Opened again for listing from the descriptor that was checked, never by its name.
    return UniqueFd(openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

OpenedFolder openFolderToRename(const std::string& path) {
    OpenedFolder result;
    TrustedPlace place = walk(path, WalkRule{LinkTrust::OwnOrRootInUnsharedFolder, true}, true);
    if (!place.ok()) {
        result.error = place.error;
        if (place.error == EACCES)
            result.untrustedLink = std::move(place.refused);
        return result;
    }
    // A link put at the last step since the walk looked at it is not followed (ELOOP).
    result.fd.reset(
        openat(place.folder.get(), place.name.c_str(),
               O_RDONLY | O_DIRECTORY | O_CLOEXEC | (place.descriptorLink ? 0 : O_NOFOLLOW)));
    result.error = result.fd ? 0 : errno;
    return result;
}

ProgramFile openProgramFile(const std::string& path) {
    ProgramFile result;
    TrustedPlace place =
        walk(path, WalkRule{LinkTrust::OwnOrRootInUnsharedFolder, false, true}, true);
    if (!place.ok()) {
        result.error = place.error;
        result.refused = std::move(place.refused);
        return result;
    }
    if (place.descriptorLink) {
        result.error = EACCES;
        result.refused = path;
        return result;
    }
    OwnFile file = openIn(place.folder.get(), place.name, O_RDONLY, 0, OwnFileUse::Program, false);
    if (!file.fd) {
        result.error = file.error;
        if (file.error == EACCES)
            result.refused = path;
        return result;
    }
    result.fd = std::move(file.fd);
    result.st = file.st;
    return result;
}

} // namespace platform
