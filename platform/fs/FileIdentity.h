#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

namespace platform {

// What makes a file the same file under any name: its device and inode, links followed.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;

    // The identity of what `path` names; nothing when it cannot be examined.
    static std::optional<FileIdentity> of(const std::string& path);

    bool operator==(const FileIdentity&) const = default;
};

} // namespace platform
