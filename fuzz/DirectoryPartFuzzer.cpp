// Any path through the directory part: the result is a prefix of the path, and what follows it
// (after the separating "/") holds no further "/".
#include "FuzzCheck.h"
#include "app/core/DirectoryPart.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view path(reinterpret_cast<const char*>(data), size);
    const std::string dir = extora::directoryPart(path);
    if (path.find('/') == std::string_view::npos) {
        fuzzCheck(dir.empty(), "no slash: no directory part");
        return 0;
    }
    fuzzCheck(!dir.empty() && path.starts_with(dir), "the directory part is a prefix");
    std::string_view rest = path.substr(dir.size());
    if (rest.starts_with('/'))
        rest.remove_prefix(1);
    fuzzCheck(rest.find('/') == std::string_view::npos, "the rest is the last component");
    fuzzCheck(dir == "/" || !dir.ends_with('/') || path[dir.size()] == '/',
              "a trailing slash is dropped unless it is the first");
    return 0;
}
