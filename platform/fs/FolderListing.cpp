#include "platform/fs/FolderListing.h"

#include "platform/fs/DirStream.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace platform {
namespace {

// The number libfuse gives every listed entry of a file system that numbers its nodes itself
// (exfat-fuse, and any mounted without use_ino): it says nothing of which entry a name is.
constexpr ino_t unknownInode = 0xffffffff;

void readMatching(DirStream& stream, const WildcardPattern& pattern, FolderListing& listing,
                  ino_t watchedInode = 0, bool withInodes = false) {
    // readdir signals both the end and an error by nullptr; only errno tells them apart.
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(stream.get());
        if (!entry)
            break;
        const std::string_view name(entry->d_name);
        if (!pattern.matches(name))
            continue;
        if (watchedInode != 0 && (entry->d_ino == watchedInode || entry->d_ino == unknownInode))
            listing.watched.push_back(listing.names.size());
        listing.names.emplace_back(name);
        if (withInodes)
            listing.inodes.push_back(entry->d_ino);
    }
    listing.error = errno;
    listing.ok = listing.error == 0;
}

} // namespace

FolderListing listFolder(const std::string& dir, const WildcardPattern& pattern) {
    FolderListing listing;
    DirStream stream(dir.find('\0') == std::string::npos ? opendir(dir.c_str()) : nullptr);
    if (!stream) {
        listing.error = dir.find('\0') == std::string::npos ? errno : EINVAL;
        return listing;
    }
    readMatching(stream, pattern, listing);
    return listing;
}

FolderListing listFolderAt(int dirfd, const WildcardPattern& pattern, ino_t watchedInode,
                           bool withInodes) {
    FolderListing listing;
    // The stream takes its own descriptor; it shares the caller's read position, so it rewinds.
    const int own = fcntl(dirfd, F_DUPFD_CLOEXEC, 0);
    DirStream stream(own >= 0 ? fdopendir(own) : nullptr);
    if (!stream) {
        listing.error = errno;
        if (own >= 0)
            close(own);
        return listing;
    }
    rewinddir(stream.get());
    readMatching(stream, pattern, listing, watchedInode, withInodes);
    return listing;
}

std::optional<bool> listsNameAfresh(int dirfd, const std::string& name) {
    // A descriptor of its own, opened anew: a FUSE file system answers a new open and its reads
    // from the server, not from what the kernel noted earlier.
    const int own = openat(dirfd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DirStream stream(own >= 0 ? fdopendir(own) : nullptr);
    if (!stream) {
        if (own >= 0)
            close(own);
        return std::nullopt;
    }
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(stream.get());
        if (!entry)
            return errno == 0 ? std::optional<bool>(false) : std::nullopt;
        if (name == entry->d_name)
            return true;
    }
}

bool listedInodesAreIdentities(int dirfd) {
    constexpr unsigned long ext = 0xEF53, tmpfs = 0x01021994, xfs = 0x58465342;
    struct statfs fs {};
    if (fstatfs(dirfd, &fs) != 0)
        return false;
    const auto type = static_cast<unsigned long>(fs.f_type);
    return type == ext || type == tmpfs || type == xfs;
}

} // namespace platform
