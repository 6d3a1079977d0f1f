#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

// The whole content of the regular file `path`, or nothing when it cannot be opened, is not a
// regular file (a folder, a FIFO, a device) or holds more than `maxBytes` bytes. A symbolic link
// at `path` is not followed: callers resolve the links they trust first. Never blocks on the
// file and never reads more than `maxBytes` + 1 bytes. A read error after opening ends the
// content at the bytes read so far.
std::optional<std::string> readFileBytes(const std::string& path, std::size_t maxBytes);

// The same for the file open as `fd`, read from where its offset stands.
std::optional<std::string> readFileBytes(int fd, std::size_t maxBytes);

} // namespace platform
