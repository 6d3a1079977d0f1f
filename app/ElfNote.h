#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace extora {

// The description of the first note named `name` with type `type` in the PT_NOTE segments of the
// ELF file open as `fd` (an object of this machine's class and byte order), read with pread
// without mapping or running anything of the file. Nothing when the file is no such object, has
// no such note, or holds sizes that lead outside itself or beyond a bound of a few MiB.
std::optional<std::string> readElfNote(int fd, std::string_view name, std::uint32_t type);

} // namespace extora
