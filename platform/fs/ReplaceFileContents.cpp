#include "platform/fs/ReplaceFileContents.h"

#include "platform/fs/ReplacementTempFile.h"
#include "platform/fs/TrustedPath.h"
#include "platform/fs/UniqueFd.h"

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
    const bool regular = fstat(fd.get(), &st) == 0 && S_ISREG(st.st_mode);
    if (regular && ftruncate(fd.get(), 0) != 0)
        return failure(errno);
    int error = 0;
    if (!writeAll(fd.get(), bytes, error))
        return failure(error);
    if (regular && fsync(fd.get()) != 0)
        return failure(errno);
    if (::close(fd.release()) != 0)
        return failure(errno);
    return {true, 0};
}

void reached(const ReplaceOptions& options, ReplaceStep step) {
    if (options.afterStep)
        options.afterStep(step);
}

// Gives the new file the owner, group and permission bits of the file it replaces (none of the
// permission bits beyond `maxMode`); false when
// the owner or group cannot be kept (a file of another account, a group the user is not in).
bool takeOverIdentity(int temp, const struct stat& old, mode_t maxMode) {
    struct stat now {};
    if (fstat(temp, &now) != 0)
        return false;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
        fchown(temp, old.st_uid, old.st_gid) != 0)
        return false;
    // After the owner: a change of owner clears the set-id bits.
    return fchmod(temp, old.st_mode & 07777 & (maxMode | ~0777U)) == 0;
}

// Fills `temp`, flushes it to the disk and renames it over `name`; 0 or the errno of the step
// that failed. Flushed before the rename, so that after a crash the name holds the old content or
// the new one, whole.
int writeAndRename(UniqueFd temp, int folder, const std::string& tempName, const std::string& name,
                   std::string_view bytes, const ReplaceOptions& options) {
    int error = 0;
    if (!writeAll(temp.get(), bytes, error))
        return error;
    reached(options, ReplaceStep::NewFileWritten);
    if (fsync(temp.get()) != 0)
        return errno;
    reached(options, ReplaceStep::NewFileFlushed);
    // Renamed while still open, so that the lock of an unfinished file holds until its rename.
    if (renameat(folder, tempName.c_str(), folder, name.c_str()) != 0)
        return errno;
    if (::close(temp.release()) != 0)
        return errno;
    reached(options, ReplaceStep::Renamed);
    return 0;
}

} // namespace

ReplaceResult replaceFileContents(const std::string& path, std::string_view bytes,
                                  const ReplaceOptions& options) {
    const TrustedPlace place = reachTrustedPlace(path, LinkTrust::OwnOrRootInUnsharedFolder);
    if (!place.ok())
        return failure(place.error);
    const int folder = place.folder.get();
    const std::string& name = place.name;

    // An existing file is replaced only when the user may write it, as a plain write needs.
    UniqueFd existing(openat(folder, name.c_str(),
                             O_WRONLY | (place.descriptorLink ? 0 : O_NOFOLLOW) | O_NONBLOCK |
                                 O_NOCTTY | O_CLOEXEC));
    struct stat old {};
    // Whether the file may be rewritten in place when it cannot be replaced: by the rule of
    // trust, only a file of the user's with no other name (or a device such as /dev/null).
    int inPlace = 0;
    if (!existing) {
        if (errno != ENOENT)
            return failure(errno);
    } else if (fstat(existing.get(), &old) != 0) {
        return failure(errno);
    } else {
        inPlace = checkOwnFile(old, OwnFileUse::WrittenInPlace);
        if (!S_ISREG(old.st_mode))
            return inPlace == 0 ? rewriteInPlace(std::move(existing), bytes) : failure(inPlace);
    }
    // A regular file that cannot be replaced, `error` being why.
    const auto notReplaceable = [&](int error) {
        if (!options.rewriteInPlace)
            return failure(error);
        return inPlace == 0 ? rewriteInPlace(std::move(existing), bytes) : failure(inPlace);
    };

    removeReplacementLeftovers(folder, name);
    std::string tempName;
    UniqueFd temp = createReplacementTemp(folder, name, options.maxMode, tempName);
    if (!temp) {
        const int error = errno;
        if ((error == EACCES || error == EPERM) && existing)
            return notReplaceable(error);
        return failure(error);
    }
    reached(options, ReplaceStep::NewFileMade);
    if (existing) {
        if (!takeOverIdentity(temp.get(), old, options.maxMode)) {
            const int error = errno != 0 ? errno : EPERM;
            temp.reset();
            unlinkat(folder, tempName.c_str(), 0);
            return notReplaceable(error);
        }
        existing.reset();
    }

    if (const int error = writeAndRename(std::move(temp), folder, tempName, name, bytes, options);
        error != 0) {
        unlinkat(folder, tempName.c_str(), 0);
        return failure(error);
    }
    // The rename itself reaches the disk with the folder. A folder the file system cannot flush
    // (EINVAL) has nothing to flush; a folder that cannot be opened for it is left as it is.
    const UniqueFd listing(openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (listing && fsync(listing.get()) != 0 && errno != EINVAL)
        return failure(errno);
    return {true, 0};
}

} // namespace platform
