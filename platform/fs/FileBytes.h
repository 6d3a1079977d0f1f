#pragma once

#include <optional>
#include <string>

namespace platform {

// The whole content of the file `path`, or nothing when it cannot be opened. A read error after
// opening ends the content at the bytes read so far.
std::optional<std::string> readFileBytes(const std::string& path);

} // namespace platform
