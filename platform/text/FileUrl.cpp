/*
 * Maps paths to "file:" URLs and back, byte by byte and without regard to character encoding.
 * Encoding writes kept bytes as they are and escapes the rest; reading strips the scheme and host,
 * then hands what is left to percentDecode and checks the result before giving it out.
 */
#include "platform/text/FileUrl.h"

#include <cstring>

namespace platform {
namespace {

bool keptAsIs(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    // strchr also finds the terminating zero, so NUL has to be excluded first.
    return c != 0 && std::strchr("-._~!$&'()*+,;=:@/", c) != nullptr;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string fileUrlFromPath(std::string_view path) {
    static const char hex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char ch : path) {
        // Unsigned, so that bytes from 0x80 up give table indexes of 0 to 15 below.
        const auto c = static_cast<unsigned char>(ch);
        if (keptAsIs(c)) {
            url += ch;
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 0xF];
        }
    }
    return url;
}

bool pathFromFileUrl(std::string_view url, std::string& path) {
    path.clear();
    constexpr std::string_view scheme = "file:";
    if (url.size() < scheme.size() || url.substr(0, scheme.size()) != scheme)
        return false;
    std::string_view rest = url.substr(scheme.size());
    if (rest.substr(0, 2) == "//") {
        rest.remove_prefix(2);
        const std::size_t slash = rest.find('/');
        if (slash == std::string_view::npos)
            return false;
        const std::string_view host = rest.substr(0, slash);
        if (!host.empty() && host != "localhost")
            return false;
        rest.remove_prefix(slash);
    }
    if (rest.empty() || rest.front() != '/')
        return false;
    // Decoded into a local string because percentDecode leaves partial output when it fails;
    // `path` stays empty on every false return.
    std::string decoded;
    if (!percentDecode(rest, decoded) || decoded.find('\0') != std::string::npos)
        return false;
    path = std::move(decoded);
    return true;
}

bool percentDecode(std::string_view text, std::string& bytes) {
    bytes.clear();
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%') {
            // The length test covers both digits, so "%4" at the end fails without reading past
            // it. In "%41", 4 and 1 join to 0x41, "A".
            const int high = i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
            const int low = high >= 0 ? hexValue(text[i + 2]) : -1;
            if (low < 0)
                return false;
            c = static_cast<char>(high << 4 | low);
            // Skips the digits just used. Decoded bytes are not scanned again: "%2520" gives
            // "%20".
            i += 2;
        }
        bytes += c;
    }
    return true;
}

} // namespace platform
