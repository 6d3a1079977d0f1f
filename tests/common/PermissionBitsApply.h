#pragma once

#include <cerrno>
#include <dirent.h>
#include <linux/capability.h>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>

// Makes permission bits apply to the calling thread although it runs as root: drops the two
// capabilities that override them (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH) from the thread's
// effective set and raises them again when the object goes (they stay permitted meanwhile).
// Without those capabilities in the first place the bits apply already. denies() tells whether
// a folder is really unreadable now; skip the test when it is not.
class PermissionBitsApply {
public:
    PermissionBitsApply() {
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        header_.pid = 0;
        if (syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~(CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH));
        lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~PermissionBitsApply() {
        if (lowered_)
            syscall(SYS_capset, &header_, saved_);
    }
    PermissionBitsApply(const PermissionBitsApply&) = delete;
    PermissionBitsApply& operator=(const PermissionBitsApply&) = delete;

    // True when the folder at `path` cannot be opened for listing.
    static bool denies(const std::string& path) {
        DIR* dir = opendir(path.c_str());
        if (dir) {
            closedir(dir);
            return false;
        }
        return errno == EACCES;
    }

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};
