#include "platform/fs/ReplaceFileContents.h"

#include "platform/fs/PathText.h"
#include "platform/fs/TrustedLinks.h"
#include "platform/fs/UniqueFd.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

ReplaceResult failure(int error) {
    return {false, error};
}

bool writeAll(int fd, std::string_view bytes, int& error) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes `bytes` the content of the file open as `fd`, as a plain write would: in place.
ReplaceResult rewriteInPlace(UniqueFd fd, std::string_view bytes) {
    struct stat st {};
    if (fstat(fd.get(), &st) == 0 && S_ISREG(st.st_mode) && ftruncate(fd.get(), 0) != 0)
        return failure(errno);
    int error = 0;
    if (!writeAll(fd.get(), bytes, error))
        return failure(error);
    if (::close(fd.release()) != 0)
        return failure(errno);
    return {true, 0};
}

// Creates a new, empty file beside `target` under a name nobody else uses (0666 less the umask);
// `tempPath` receives its name.
UniqueFd createBeside(const std::string& target, std::string& tempPath) {
    static std::atomic<unsigned> counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = target + ".new-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
        UniqueFd fd(
            open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!fd && errno == EEXIST)
            continue;
        return fd;
    }
    errno = EEXIST;
    return UniqueFd();
}

// Gives the new file the owner, group and permission bits of the file it replaces; false when
// the owner or group cannot be kept (a file of another account, a group the user is not in).
bool takeOverIdentity(int temp, const struct stat& old) {
    struct stat now {};
    if (fstat(temp, &now) != 0)
        return false;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
        fchown(temp, old.st_uid, old.st_gid) != 0)
        return false;
    // After the owner: a change of owner clears the set-id bits.
    return fchmod(temp, old.st_mode & 07777) == 0;
}

// Fills `temp`, flushes it to the disk and renames it over `target`; 0 or the errno of the step
// that failed. Flushed before the rename, so that after a crash the name holds the old content or
// the new one, whole.
int writeAndRename(UniqueFd temp, const std::string& tempPath, const std::string& target,
                   std::string_view bytes) {
    int error = 0;
    if (!writeAll(temp.get(), bytes, error))
        return error;
    if (fsync(temp.get()) != 0)
        return errno;
    if (::close(temp.release()) != 0)
        return errno;
    if (rename(tempPath.c_str(), target.c_str()) != 0)
        return errno;
    return 0;
}

} // namespace

ReplaceResult replaceFileContents(const std::string& path, std::string_view bytes) {
    if (path.empty() || path.find('\0') != std::string::npos)
        return failure(ENOENT);
    const ResolvedPath resolved =
        followTrustedLinks(path, LinkTrust::OwnOrRootLinkInUnsharedFolder);
    if (!resolved.ok)
        return failure(resolved.error);
    const std::string& target = resolved.path;

    // An existing file is replaced only when the user may write it, as a plain write needs.
    UniqueFd existing(
        open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat old {};
    if (!existing) {
        if (errno != ENOENT)
            return failure(errno);
    } else if (fstat(existing.get(), &old) != 0) {
        return failure(errno);
    } else if (!S_ISREG(old.st_mode) || old.st_nlink > 1) {
        // A device, or a file with further names that a new file would part from: in place.
        return rewriteInPlace(std::move(existing), bytes);
    }

    std::string tempPath;
    UniqueFd temp = createBeside(target, tempPath);
    if (!temp) {
        const int error = errno;
        if ((error == EACCES || error == EPERM) && existing)
            return rewriteInPlace(std::move(existing), bytes);
        return failure(error);
    }
    if (existing) {
        if (!takeOverIdentity(temp.get(), old)) {
            temp.reset();
            unlink(tempPath.c_str());
            return rewriteInPlace(std::move(existing), bytes);
        }
        existing.reset();
    }

    if (const int error = writeAndRename(std::move(temp), tempPath, target, bytes); error != 0) {
        unlink(tempPath.c_str());
        return failure(error);
    }
    // The rename itself reaches the disk with the folder; a failure here changes nothing above.
    const UniqueFd folder(
        open(path::folderForOpening(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder)
        fsync(folder.get());
    return {true, 0};
}

} // namespace platform
