#pragma once

#include <string>
#include <string_view>

namespace extora {

// The main window's rule for the folder of a path, which is platform::path::parentOf under the name
// the window's handlers use:
// the text of `path` up to its last "/", that "/" dropped unless it is the first character:
// "/data/list.txt" gives "/data", "/list.txt" gives "/", "list.txt" and "" give "".
std::string directoryPart(std::string_view path);

} // namespace extora
