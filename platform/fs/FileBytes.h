#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

// The whole content of the regular file `path`, or nothing with errno set when it cannot be
// opened (the open's errno), is not a regular file (EISDIR for a folder, EINVAL for a FIFO or a
// device), holds more than `maxBytes` bytes (EFBIG) or cannot be read to its end (the read's
// errno, e.g. EIO): a read error is never taken for the end of the file. A symbolic link at
// `path` is not followed: callers resolve the links they trust first. Never blocks on the file
// and never reads more than `maxBytes` + 1 bytes.
std::optional<std::string> readFileBytes(const std::string& path, std::size_t maxBytes);

// The same for the file open as `fd`, read from where its offset stands.
std::optional<std::string> readFileBytes(int fd, std::size_t maxBytes);

} // namespace platform
