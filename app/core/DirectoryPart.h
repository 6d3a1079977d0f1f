#pragma once

#include <string>
#include <string_view>

namespace extora {

// The text of `path` up to its last "/", that "/" dropped unless it is the first character:
// "/data/list.txt" gives "/data", "/list.txt" gives "/", "list.txt" and "" give "".
std::string directoryPart(std::string_view path);

} // namespace extora
