#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace extora {

// One JSON object on one line, built field by field in the order of the calls ("--json"). The
// text is plain printable ASCII whatever the names hold: every other character is a "\uXXXX"
// escape (a surrogate pair above U+FFFF), so a line can neither break nor drive a terminal.
//
// Names are bytes, not text. A name that is valid UTF-8 is the string `key` alone; one that is
// not is `key` as text with each byte of no valid sequence read as U+FFFD, for showing, and
// besides it `key`_bytes, the exact bytes in base64 (RFC 4648, padded), for use. A reader takes
// `key`_bytes where it is there and `key` otherwise.
class JsonLine {
public:
    JsonLine& number(std::string_view key, std::size_t value);
    JsonLine& boolean(std::string_view key, bool value);
    JsonLine& null(std::string_view key);
    // A name or a text that holds names: lossless as the class says.
    JsonLine& bytes(std::string_view key, std::string_view value);
    // "{...}", without a line end.
    std::string text() const { return body_ + "}"; }

private:
    void start(std::string_view key);

    std::string body_ = "{";
};

} // namespace extora
