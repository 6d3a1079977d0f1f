#pragma once

#include "TempDir.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

// An exFAT image of a few MiB on a loop device, mounted through exfat-fuse for the object's
// life: a FUSE file system that refuses RENAME_NOREPLACE and hard links, and lists every entry
// with the inode number 4294967295. Needs root, /dev/fuse, a free loop device, mkfs.exfat and
// mount.exfat-fuse: check mounted() and skip with why() otherwise. `options` go to the mount as
// "-o OPTIONS" ("umask=077": the entries the user's alone, as exFAT has no owners to keep).
class ExfatFuseVolume {
public:
    explicit ExfatFuseVolume(const std::string& options = {}) {
        if (geteuid() != 0) {
            why_ = "mounting exfat-fuse needs root";
            return;
        }
        const std::string image = dir_.path("volume.img");
        const std::string mountPoint = dir_.path("mnt");
        if (!shell("truncate -s 16M '" + image + "' && mkfs.exfat '" + image +
                   "' >/dev/null 2>&1 && mkdir '" + mountPoint + "'")) {
            why_ = "mkfs.exfat failed or is missing";
            return;
        }
        FILE* losetup = popen(("losetup --find --show '" + image + "' 2>/dev/null").c_str(), "r");
        char device[64] = {};
        if (losetup) {
            if (!fgets(device, sizeof device, losetup))
                device[0] = '\0';
            pclose(losetup);
        }
        loop_ = device;
        while (!loop_.empty() && (loop_.back() == '\n' || loop_.back() == ' '))
            loop_.pop_back();
        if (loop_.empty()) {
            why_ = "no loop device";
            return;
        }
        const std::string mountOptions = options.empty() ? "" : " -o '" + options + "'";
        if (!shell("mount.exfat-fuse" + mountOptions + " '" + loop_ + "' '" + mountPoint +
                   "' >/dev/null 2>&1")) {
            why_ = "mount.exfat-fuse failed or is missing";
            return;
        }
        path_ = mountPoint;
    }
    ExfatFuseVolume(const ExfatFuseVolume&) = delete;
    ExfatFuseVolume& operator=(const ExfatFuseVolume&) = delete;
    ~ExfatFuseVolume() {
        if (!path_.empty())
            umount2(path_.c_str(), 0) == 0 || umount2(path_.c_str(), MNT_DETACH);
        if (!loop_.empty())
            shell("losetup -d '" + loop_ + "' 2>/dev/null");
    }

    bool mounted() const { return !path_.empty(); }
    const std::string& why() const { return why_; }
    // The volume's root folder.
    const std::string& path() const { return path_; }

private:
    static bool shell(const std::string& command) { return std::system(command.c_str()) == 0; }

    TempDir dir_;
    std::string loop_;
    std::string path_;
    std::string why_;
};
