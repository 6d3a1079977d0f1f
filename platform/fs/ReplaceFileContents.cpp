#include "platform/fs/ReplaceFileContents.h"

#include "platform/fs/UniqueFd.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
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

// The file a write to `path` reaches: a symbolic link is followed, so that replacing the file
// does not replace the link. A link that leads nowhere is returned as it stands.
std::string fileBehind(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

ReplaceResult rewriteInPlace(const std::string& path, std::string_view bytes) {
    UniqueFd fd(open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (!fd)
        return failure(errno);
    int error = 0;
    if (!writeAll(fd.get(), bytes, error))
        return failure(error);
    if (::close(fd.release()) != 0)
        return failure(errno);
    return {true, 0};
}

// Creates a new file beside `target` under a name nobody else uses, with the permission bits of
// `target` when it exists (else 0666 less the umask); `tempPath` receives its name.
UniqueFd createBeside(const std::string& target, std::string& tempPath) {
    static std::atomic<unsigned> counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = target + ".new-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
        UniqueFd fd(open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!fd && errno == EEXIST)
            continue;
        struct stat st {};
        if (fd && stat(target.c_str(), &st) == 0)
            fchmod(fd.get(), st.st_mode & 07777);
        return fd;
    }
    errno = EEXIST;
    return UniqueFd();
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
    const std::string target = fileBehind(path);

    std::string tempPath;
    UniqueFd temp = createBeside(target, tempPath);
    if (!temp) {
        const int error = errno;
        if ((error == EACCES || error == EPERM) && access(target.c_str(), F_OK) == 0)
            return rewriteInPlace(target, bytes);
        return failure(error);
    }

    if (const int error = writeAndRename(std::move(temp), tempPath, target, bytes); error != 0) {
        unlink(tempPath.c_str());
        return failure(error);
    }
    // The rename itself reaches the disk with the folder; a failure here changes nothing above.
    const UniqueFd folder(open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder)
        fsync(folder.get());
    return {true, 0};
}

} // namespace platform
