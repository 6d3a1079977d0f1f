#include "platform/fs/FolderListing.h"

#include "platform/fs/DirStream.h"

#include <cerrno>

namespace platform {

FolderListing listFolder(const std::string& dir, const WildcardPattern& pattern) {
    FolderListing listing;
    DirStream stream(dir.find('\0') == std::string::npos ? opendir(dir.c_str()) : nullptr);
    if (!stream) {
        listing.error = dir.find('\0') == std::string::npos ? errno : EINVAL;
        return listing;
    }
    // readdir signals both the end and an error by nullptr; only errno tells them apart.
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(stream.get());
        if (!entry)
            break;
        const std::string_view name(entry->d_name);
        if (pattern.matches(name))
            listing.names.emplace_back(name);
    }
    listing.error = errno;
    listing.ok = listing.error == 0;
    return listing;
}

} // namespace platform
