#pragma once

#include <string>
#include <string_view>

namespace platform {

// A file-name pattern matched without regard to letter case (ASCII letters; other bytes must be
// equal). "*" stands for any run of bytes, every other byte stands for itself. Two patterns are
// special: "*.*" matches every name, and "*." matches the names that hold no dot or end in one.
class WildcardPattern {
public:
    explicit WildcardPattern(std::string pattern);

    bool matches(std::string_view name) const;
    const std::string& text() const { return pattern_; }

private:
    enum class Kind { Everything, NoExtension, General };

    std::string pattern_;
    Kind kind_;
};

} // namespace platform
