#pragma once

#include "TempDir.h"

#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

// A tmpfs of `size` bytes mounted on a temporary folder for the object's life, for tests of a
// full file system. Mounting needs privileges: check mounted() and skip the test without them.
class SmallTmpfs {
public:
    explicit SmallTmpfs(const std::string& size = "64k") {
        const std::string options = "size=" + size;
        mounted_ =
            dir_.valid() && mount("tmpfs", dir_.path().c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;
    ~SmallTmpfs() {
        if (mounted_)
            umount2(dir_.path().c_str(), MNT_DETACH);
    }

    bool mounted() const { return mounted_; }
    std::string path() const { return dir_.path(); }
    std::string path(const std::string& name) const { return dir_.path(name); }

    // Writes the file `name` until the file system has no byte left; false if it never filled.
    bool fill(const std::string& name) const {
        const int fd = open(path(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        const std::string block(4096, 'x');
        bool full = false;
        for (int i = 0; i < 100000 && !full; ++i)
            full = write(fd, block.data(), block.size()) < 0;
        full = full && write(fd, "x", 1) < 0;
        close(fd);
        return full;
    }

private:
    TempDir dir_;
    bool mounted_ = false;
};
