#include "app/core/TerminalText.h"

#include "app/core/Utf8Sequence.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <unistd.h>

namespace extora {
namespace {

// The format characters (general category Cf) of Unicode 14, the version of the Qt the window
// is built with (whose QChar::category the window asks; a test holds the two to agree): bidi
// embeddings, overrides and isolates, zero-width characters, the byte order mark, invisible
// operators, tags. They draw nothing, or reorder what is drawn, so a name could look like
// another or hide its true order.
struct CodeRange {
    char32_t first, last;
};
constexpr CodeRange formatCharacters[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x13438}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

bool isFormatCharacter(char32_t code) {
    const auto* end = std::end(formatCharacters);
    const auto* range = std::lower_bound(std::begin(formatCharacters), end, code,
                                         [](CodeRange r, char32_t c) { return r.last < c; });
    return range != end && range->first <= code;
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Whether `bytes` starts with a backslash that reads as an escape: "x" or "X" and two hex
// digits, or "u{", one to six hex digits and "}".
bool looksEscaped(std::string_view bytes) {
    if (bytes.size() < 4 || bytes[0] != '\\')
        return false;
    if (bytes[1] == 'x' || bytes[1] == 'X')
        return isHexDigit(bytes[2]) && isHexDigit(bytes[3]);
    if (bytes[1] != 'u' || bytes[2] != '{')
        return false;
    std::size_t digits = 0;
    while (3 + digits < bytes.size() && digits <= 6 && isHexDigit(bytes[3 + digits]))
        ++digits;
    return digits >= 1 && digits <= 6 && 3 + digits < bytes.size() && bytes[3 + digits] == '}';
}

void appendEscaped(std::string& out, unsigned char byte) {
    static constexpr char digits[] = "0123456789ABCDEF";
    out += "\\x";
    out += digits[byte >> 4];
    out += digits[byte & 0x0F];
}

// "\u{XXXX}": at least four upper-case hex digits.
void appendCodePoint(std::string& out, char32_t code) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "\\u{%04X}", static_cast<unsigned>(code));
    out += digits;
}

} // namespace

std::string terminalText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t length = utf8SequenceLength(bytes);
        const auto lead = static_cast<unsigned char>(bytes[0]);
        const bool c0OrDel = length == 1 && (lead < 0x20 || lead == 0x7F);
        const bool c1 = length == 2 && lead == 0xC2 && static_cast<unsigned char>(bytes[1]) < 0xA0;
        if (length == 0 || c0OrDel || c1 || looksEscaped(bytes)) {
            const std::size_t escaped = length == 0 ? 1 : length;
            for (std::size_t i = 0; i < escaped; ++i)
                appendEscaped(out, static_cast<unsigned char>(bytes[i]));
            bytes.remove_prefix(escaped);
        } else if (length > 1 && isFormatCharacter(utf8CodePoint(bytes, length))) {
            appendCodePoint(out, utf8CodePoint(bytes, length));
            bytes.remove_prefix(length);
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
