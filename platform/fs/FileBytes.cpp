#include "platform/fs/FileBytes.h"

#include "platform/fs/UniqueFd.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::optional<std::string> readFileBytes(const std::string& path, std::size_t maxBytes) {
    if (path.empty() || path.find('\0') != std::string::npos)
        return std::nullopt;
    // O_NONBLOCK: opening a FIFO nobody writes to would otherwise wait for a writer.
    UniqueFd fd(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd)
        return std::nullopt;
    return readFileBytes(fd.get(), maxBytes);
}

std::optional<std::string> readFileBytes(int fd, std::size_t maxBytes) {
    struct stat st {};
    if (fstat(fd, &st) != 0)
        return std::nullopt;
    if (!S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return std::nullopt;
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        errno = EFBIG;
        return std::nullopt;
    }
    // The size can grow after the check: the reading itself is bounded too.
    std::string bytes;
    char chunk[16 * 1024];
    while (bytes.size() <= maxBytes) {
        const std::size_t want = std::min(sizeof chunk, maxBytes + 1 - bytes.size());
        const ssize_t n = ::read(fd, chunk, want);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt; // errno of the read: the bytes so far may be any part
        if (n == 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    if (bytes.size() > maxBytes) {
        errno = EFBIG;
        return std::nullopt;
    }
    return bytes;
}

} // namespace platform
