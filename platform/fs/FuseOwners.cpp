#include "platform/fs/FuseOwners.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <linux/magic.h>
#include <mutex>
#include <poll.h>
#include <string>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {

std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        if (end > at)
            out.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

bool isFuse(std::string_view type) {
    for (std::string_view kind : {std::string_view("fuse"), std::string_view("fuseblk")})
        if (type == kind || (type.size() > kind.size() && type.substr(0, kind.size()) == kind &&
                             type[kind.size()] == '.'))
            return true;
    return false;
}

// The "user_id=" of a FUSE mount's super options; false when it has none that reads as a number.
bool mountingUser(std::string_view options, uid_t& uid) {
    constexpr std::string_view key = "user_id=";
    std::size_t at = 0;
    while (at <= options.size()) {
        const std::size_t end = std::min(options.find(',', at), options.size());
        const std::string_view option = options.substr(at, end - at);
        if (option.substr(0, key.size()) == key) {
            const std::string_view digits = option.substr(key.size());
            unsigned long value = 0;
            const auto [last, error] =
                std::from_chars(digits.data(), digits.data() + digits.size(), value);
            if (error != std::errc() || last != digits.data() + digits.size() || digits.empty())
                return false;
            uid = static_cast<uid_t>(value);
            return static_cast<unsigned long>(uid) == value;
        }
        at = end + 1;
    }
    return false;
}

} // namespace

bool ownersBelievedIn(std::string_view mountinfo, dev_t device, uid_t euid) {
    bool believed = true;
    std::size_t at = 0;
    while (at < mountinfo.size()) {
        const std::size_t end = std::min(mountinfo.find('\n', at), mountinfo.size());
        const std::vector<std::string_view> f = fields(mountinfo.substr(at, end - at));
        at = end + 1;
        // ID PARENT MAJOR:MINOR ROOT MOUNTPOINT OPTIONS [OPTIONAL…] - TYPE SOURCE SUPEROPTIONS
        std::size_t dash = 6;
        while (dash < f.size() && f[dash] != "-")
            ++dash;
        if (dash + 3 >= f.size() || !isFuse(f[dash + 1]))
            continue;
        const std::string_view numbers = f[2];
        const std::size_t colon = numbers.find(':');
        unsigned int major = 0;
        unsigned int minor = 0;
        if (colon == std::string_view::npos ||
            std::from_chars(numbers.data(), numbers.data() + colon, major).ec != std::errc() ||
            std::from_chars(numbers.data() + colon + 1, numbers.data() + numbers.size(), minor)
                    .ec != std::errc() ||
            makedev(major, minor) != device)
            continue;
        uid_t mounter = 0;
        // A FUSE mount that does not say who mounted it is no one's the user trusts. Every mount
        // of the device is looked at: one mount of another account's server is enough.
        if (!mountingUser(f[dash + 3], mounter) || (mounter != euid && mounter != 0))
            believed = false;
    }
    return believed;
}

namespace {

// The mount table of the process, open for as long as the process runs: the kernel marks the
// descriptor (POLLPRI) whenever a mount comes or goes, so the answers kept stay those of the
// mounts as they are now (a device number freed by an unmount can be given to a new mount).
class MountTable {
public:
    bool believed(dev_t device) {
        const std::lock_guard<std::mutex> hold(lock_);
        if (fd_ < 0)
            fd_ = open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
        if (fd_ >= 0) {
            pollfd changed{fd_, POLLPRI, 0};
            if (poll(&changed, 1, 0) > 0 && (changed.revents & (POLLPRI | POLLERR)) != 0) {
                known_.clear();
                read(); // acknowledges the change
            }
        }
        if (const auto found = known_.find(device); found != known_.end())
            return found->second;
        // Without /proc (or without a descriptor left) nothing can be told apart: the kernel's
        // owners are all there is, and the question is asked again next time.
        const std::string table = read();
        if (table.empty())
            return true;
        const bool answer = ownersBelievedIn(table, device, geteuid());
        known_.emplace(device, answer);
        return answer;
    }

private:
    std::string read() const {
        std::string text;
        if (fd_ < 0 || lseek(fd_, 0, SEEK_SET) != 0)
            return text;
        char buffer[8192];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) != 0;) {
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                break;
            }
            text.append(buffer, static_cast<std::size_t>(n));
        }
        return text;
    }

    std::mutex lock_;
    int fd_ = -1;
    std::unordered_map<dev_t, bool> known_;
};

} // namespace

bool ownersBelieved(dev_t device) {
    static MountTable table;
    return table.believed(device);
}

bool ownersBelieved(int fd, dev_t device) {
    // Reading the mount table is most of what a short run's checks cost; the file system's type
    // is one call away on the descriptor at hand.
    struct statfs fileSystem {};
    if (fd >= 0 && fstatfs(fd, &fileSystem) == 0 &&
        static_cast<unsigned long>(fileSystem.f_type) != FUSE_SUPER_MAGIC)
        return true;
    return ownersBelieved(device);
}

} // namespace platform
