#include "app/core/TerminalText.h"

#include <cstdio>
#include <unistd.h>

namespace extora {
namespace {

// The length of the valid UTF-8 sequence at the start of `bytes` (overlong forms, surrogates and
// code points above U+10FFFF are invalid); 0 when there is none.
std::size_t validSequence(std::string_view bytes) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (bytes.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Whether `bytes` starts with a backslash that reads as an escape: "x" or "X" and two hex digits
// follow.
bool looksEscaped(std::string_view bytes) {
    return bytes.size() >= 4 && bytes[0] == '\\' && (bytes[1] == 'x' || bytes[1] == 'X') &&
           isHexDigit(bytes[2]) && isHexDigit(bytes[3]);
}

void appendEscaped(std::string& out, unsigned char byte) {
    static constexpr char digits[] = "0123456789ABCDEF";
    out += "\\x";
    out += digits[byte >> 4];
    out += digits[byte & 0x0F];
}

} // namespace

std::string terminalText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t length = validSequence(bytes);
        const auto lead = static_cast<unsigned char>(bytes[0]);
        const bool c0OrDel = length == 1 && (lead < 0x20 || lead == 0x7F);
        const bool c1 = length == 2 && lead == 0xC2 && static_cast<unsigned char>(bytes[1]) < 0xA0;
        if (length == 0 || c0OrDel || c1 || looksEscaped(bytes)) {
            const std::size_t escaped = length == 0 ? 1 : length;
            for (std::size_t i = 0; i < escaped; ++i)
                appendEscaped(out, static_cast<unsigned char>(bytes[i]));
            bytes.remove_prefix(escaped);
        } else {
            out.append(bytes.substr(0, length));
            bytes.remove_prefix(length);
        }
    }
    return out;
}

bool writesToTerminal(int fd) {
    return isatty(fd) == 1;
}

void writeStderrLine(std::string_view text) {
    writeStderrLine(text, writesToTerminal(STDERR_FILENO));
}

void writeStderrLine(std::string_view text, bool terminal) {
    std::string line = terminal ? terminalText(text) : std::string(text);
    line.push_back('\n');
    // stderr is unbuffered: this is one write.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace extora
