#pragma once

#include <string_view>
#include <sys/types.h>

namespace platform {

// Whether the owners a file system reports for its files can be believed. A FUSE server answers
// stat with any owner it likes, so the owners of a FUSE mount (fstype "fuse", "fuse.*",
// "fuseblk", "fuseblk.*") are believed only when the account that mounted it (its "user_id=" in
// /proc/self/mountinfo) is the user or root; every other file system's owners are the kernel's
// and are believed. What a device is, is read from /proc/self/mountinfo the first time it is
// asked and kept until a mount comes or goes (safe to call from any thread).
bool ownersBelieved(dev_t device);

// The same for the file open as `fd` (any descriptor, O_PATH too) on `device`. A file that fstatfs
// places on no FUSE file system is believed without the mount table: the kernel reports a FUSE
// mount's type itself, whatever its server answers. A FUSE file, or one fstatfs cannot tell, is
// asked of the mount table as above. `fd` -1: the mount table only.
bool ownersBelieved(int fd, dev_t device);

// The same question answered from the text of a mountinfo file, for `euid`, read afresh.
bool ownersBelievedIn(std::string_view mountinfo, dev_t device, uid_t euid);

} // namespace platform
