/*
 * Reads the /proc/self/exe link into a buffer that grows until the path fits.
 */
#include "platform/fs/ProcessPaths.h"

#include <climits>
#include <unistd.h>
#include <vector>

namespace platform {

std::string executablePath() {
    std::vector<char> buffer(PATH_MAX);
    for (;;) {
        const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0)
            return {};
        // readlink truncates silently, so a completely filled buffer may hold a cut path.
        if (static_cast<std::size_t>(n) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(n));
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace platform
