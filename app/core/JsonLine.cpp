/*
 * Builds a JSON object by appending to one string that starts as the opening brace. Each field
 * method has the key written first, with a comma where needed, then appends its value and returns
 * the object for chaining. Text is decoded as UTF-8 and escaped to ASCII; a value with invalid
 * bytes gets a second field in base64. Keys are not checked for duplicates.
 */
#include "app/core/JsonLine.h"

#include "app/core/Utf8Sequence.h"

#include <charconv>

namespace extora {
namespace {

void appendUnit(std::string& out, unsigned unit) {
    static constexpr char digits[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += digits[(unit >> shift) & 0x0F];
}

// `bytes` as a JSON string, with its quotes; a byte of no valid sequence becomes U+FFFD.
// Returns whether every byte was part of valid UTF-8.
bool appendString(std::string& out, std::string_view bytes) {
    bool valid = true;
    out += '"';
    while (!bytes.empty()) {
        const std::size_t length = utf8SequenceLength(bytes);
        if (length == 0) {
            valid = false;
            appendUnit(out, 0xFFFD);
            // Only one byte is dropped, so a valid sequence right after it is still read.
            bytes.remove_prefix(1);
            continue;
        }
        const char32_t code = utf8CodePoint(bytes, length);
        bytes.remove_prefix(length);
        if (code == '"' || code == '\\') {
            out += '\\';
            out += static_cast<char>(code);
        } else if (code >= 0x20 && code < 0x7F) {
            out += static_cast<char>(code);
        } else if (code < 0x10000) {
            appendUnit(out, code);
        } else {
            // U+1F600 less 0x10000 is 0xF600: the upper bits, 0x3D, give d83d and the lower ten,
            // 0x200, give de00.
            appendUnit(out, 0xD800 + ((code - 0x10000) >> 10));
            appendUnit(out, 0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    }
    out += '"';
    return valid;
}

void appendBase64(std::string& out, std::string_view bytes) {
    static constexpr char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    out += '"';
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // Without the cast, a byte above 0x7F would sign-extend where char is signed and spoil the
        // group.
        unsigned group = static_cast<unsigned char>(bytes[i]) << 16;
        if (left > 1)
            group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (left > 2)
            group |= static_cast<unsigned char>(bytes[i + 2]);
        out += alphabet[(group >> 18) & 0x3F];
        out += alphabet[(group >> 12) & 0x3F];
        // Padding stands for the missing bytes: "M" alone gives "TQ==".
        out += left > 1 ? alphabet[(group >> 6) & 0x3F] : '=';
        out += left > 2 ? alphabet[group & 0x3F] : '=';
    }
    out += '"';
}

} // namespace

void JsonLine::start(std::string_view key) {
    // A length of one means only the brace is there, so the first field gets no comma.
    if (body_.size() > 1)
        body_ += ',';
    appendString(body_, key);
    body_ += ':';
}

JsonLine& JsonLine::number(std::string_view key, std::size_t value) {
    start(key);
    // Room for the 20 digits of the largest 64-bit value, so the conversion cannot run out of
    // space.
    char digits[24];
    body_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    return *this;
}

JsonLine& JsonLine::boolean(std::string_view key, bool value) {
    start(key);
    body_ += value ? "true" : "false";
    return *this;
}

JsonLine& JsonLine::null(std::string_view key) {
    start(key);
    body_ += "null";
    return *this;
}

JsonLine& JsonLine::bytes(std::string_view key, std::string_view value) {
    start(key);
    if (appendString(body_, value))
        return *this;
    start(std::string(key) + "_bytes");
    appendBase64(body_, value);
    return *this;
}

} // namespace extora
