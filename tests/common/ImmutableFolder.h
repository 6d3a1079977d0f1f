#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

// Sets the immutable attribute on a folder and clears it again when the object goes: no entry
// can then be created, renamed or removed in it, even by root, while the files inside stay
// writable. Needs a file system with the attribute (ext4, xfs, btrfs) and the
// privilege to set it: check set() and skip the test without them.
class ImmutableFolder {
public:
    ImmutableFolder() = default;
    ImmutableFolder(const ImmutableFolder&) = delete;
    ImmutableFolder& operator=(const ImmutableFolder&) = delete;
    ~ImmutableFolder() {
        if (set_)
            change(false);
        if (fd_ >= 0)
            close(fd_);
    }

    bool set(const std::string& path) {
        fd_ = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        set_ = fd_ >= 0 && change(true);
        return set_;
    }

private:
    bool change(bool on) {
        int flags = 0;
        if (ioctl(fd_, FS_IOC_GETFLAGS, &flags) != 0)
            return false;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        return ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
    }

    int fd_ = -1;
    bool set_ = false;
};
