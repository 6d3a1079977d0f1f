// Any pattern and name (the input split at its first NUL byte) through the wildcard matcher,
// compared with a plain dynamic-programming matcher on inputs small enough for it.
#include "FuzzCheck.h"
#include "platform/fs/WildcardPattern.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

char fold(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// matchesFrom[p][n]: pattern from p matches name from n.
bool referenceGlob(std::string_view pattern, std::string_view name) {
    const std::size_t P = pattern.size(), N = name.size();
    std::vector<std::vector<char>> m(P + 1, std::vector<char>(N + 1, 0));
    m[P][N] = 1;
    for (std::size_t p = P; p-- > 0;)
        for (std::size_t n = N + 1; n-- > 0;) {
            if (pattern[p] == '*')
                m[p][n] = m[p + 1][n] || (n < N && m[p][n + 1]);
            else
                m[p][n] = n < N && fold(pattern[p]) == fold(name[n]) && m[p + 1][n + 1];
        }
    return m[0][0];
}

bool reference(std::string_view pattern, std::string_view name) {
    if (pattern == "*.*")
        return true;
    if (pattern == "*.")
        return name.find('.') == std::string_view::npos || name.ends_with('.');
    return referenceGlob(pattern, name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = bytes.find('\0');
    const std::string_view pattern = bytes.substr(0, nul);
    const std::string_view name =
        nul == std::string_view::npos ? std::string_view() : bytes.substr(nul + 1);

    const bool matched = platform::WildcardPattern(std::string(pattern)).matches(name);
    if (pattern.size() <= 64 && name.size() <= 256)
        fuzzCheck(matched == reference(pattern, name), "matcher agrees with the reference");
    return 0;
}
