#include "platform/text/WideText.h"

#include <cstdint>

namespace platform {
namespace {

constexpr char16_t escapeBase = 0xDC00;

// Length of the valid UTF-8 sequence at s[i], or 0 when the byte there does not start one.
// Overlong forms, encoded surrogates and values above U+10FFFF are invalid.
std::size_t validSequence(std::string_view s, std::size_t i, char32_t& code) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(s[i + k]); };
    const std::uint8_t b0 = byte(0);
    std::size_t length;
    char32_t min;
    if (b0 < 0x80) {
        code = b0;
        return 1;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2, code = b0 & 0x1F, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3, code = b0 & 0x0F, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4, code = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + length > s.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(k) & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// Calls `unit` with the UTF-16 units of each valid UTF-8 sequence in `narrow` and `invalid` with
// each byte that is not part of one. The two are kept apart here, not told apart by unit value
// later: an astral character's low surrogate can fall in the range of the escape units.
template <class Unit, class Invalid>
void decode(std::string_view narrow, Unit&& unit, Invalid&& invalid) {
    for (std::size_t i = 0; i < narrow.size();) {
        char32_t code = 0;
        const std::size_t length = validSequence(narrow, i, code);
        if (length == 0) {
            invalid(static_cast<std::uint8_t>(narrow[i]));
            ++i;
            continue;
        }
        if (code >= 0x10000) {
            code -= 0x10000;
            unit(static_cast<char16_t>(0xD800 + (code >> 10)));
            unit(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            unit(static_cast<char16_t>(code));
        }
        i += length;
    }
}

// decode() with every undecodable byte b given to `unit` as the escape unit U+DC00 + b.
template <class Unit> void decodeLossless(std::string_view narrow, Unit&& unit) {
    decode(narrow, unit, [&](std::uint8_t b) { unit(static_cast<char16_t>(escapeBase + b)); });
}

void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

std::u16string toWide(std::string_view narrow) {
    std::u16string wide;
    wide.reserve(narrow.size());
    decodeLossless(narrow, [&](char16_t c) { wide += c; });
    return wide;
}

std::u16string toShellWide(std::string_view narrow) {
    std::u16string wide = toWide(narrow);
    if (wide.size() > maxShellWideChars)
        wide.clear();
    return wide;
}

std::string toNarrow(std::u16string_view wide) {
    std::string narrow;
    narrow.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const char16_t c = wide[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 &&
            wide[i + 1] <= 0xDFFF) {
            appendUtf8(narrow, 0x10000 + ((char32_t(c) - 0xD800) << 10) + (wide[i + 1] - 0xDC00));
            ++i;
        } else if (c >= escapeBase + 0x80 && c <= escapeBase + 0xFF) {
            narrow += static_cast<char>(c - escapeBase);
        } else {
            appendUtf8(narrow, c);
        }
    }
    return narrow;
}

QString toQString(std::string_view narrow) {
    QString text;
    text.reserve(static_cast<qsizetype>(narrow.size()));
    decodeLossless(narrow, [&](char16_t c) { text.append(QChar(c)); });
    return text;
}

QString toDisplayQString(std::string_view narrow) {
    static const char hex[] = "0123456789ABCDEF";
    QString text;
    text.reserve(static_cast<qsizetype>(narrow.size()));
    decode(
        narrow, [&](char16_t c) { text.append(QChar(c)); },
        [&](std::uint8_t b) {
            text += QLatin1String("\\x");
            text += QLatin1Char(hex[b >> 4]);
            text += QLatin1Char(hex[b & 0xF]);
        });
    return text;
}

std::string fromQString(const QString& text) {
    return toNarrow(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                        static_cast<std::size_t>(text.size())));
}

} // namespace platform
