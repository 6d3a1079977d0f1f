/*
 * Matches file names against a pattern that the constructor sorts once into one of three kinds.
 * Two kinds are answered by matches() directly; the general kind goes through globMatch, which
 * compares bytes after folding A to Z.
 */
#include "platform/fs/WildcardPattern.h"

namespace platform {
namespace {

char foldCase(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Greedy glob with a single backtrack point: linear in practice, never exponential.
bool globMatch(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0;
    std::size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && foldCase(pattern[p]) == foldCase(name[n])) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            // On a mismatch the last star takes one more byte and matching resumes just after it:
            // "*ab" against "aab" fails at the second "a", then succeeds with the star holding the
            // first.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace

WildcardPattern::WildcardPattern(std::string pattern) : pattern_(std::move(pattern)) {
    if (pattern_ == "*.*" || pattern_ == "*")
        kind_ = Kind::Everything;
    else if (pattern_ == "*.")
        kind_ = Kind::NoExtension;
    else
        kind_ = Kind::General;
}

bool WildcardPattern::matches(std::string_view name) const {
    switch (kind_) {
    case Kind::Everything:
        return true;
    case Kind::NoExtension:
        // An empty name holds no dot, so back() is not reached for it.
        return name.find('.') == std::string_view::npos || name.back() == '.';
    case Kind::General:
        break;
    }
    return globMatch(pattern_, name);
}

} // namespace platform
