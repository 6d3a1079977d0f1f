#pragma once

#include <string>

namespace platform {

// The `n`th free variant of an entry name, as file managers name copies: for n = 0 the name
// itself, then "name (copy).ext", "name (copy 2).ext", ... The extension (from the last dot that
// is not the first byte) stays at the end for files only; folders keep their whole name in front.
std::string copyName(const std::string& name, int n, bool isDirectory);

} // namespace platform
