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

int hexValue(char32_t c) {
    if (c >= '0' && c <= '9')
        return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<int>(c - 'A' + 10);
    return -1;
}

// Whether the backslash at byte `at` of `narrow` starts what reads as an escape: "x" or "X" and
// two hex digits follow.
bool looksEscaped(std::string_view narrow, std::size_t at) {
    return at + 3 < narrow.size() && (narrow[at + 1] == 'x' || narrow[at + 1] == 'X') &&
           hexValue(static_cast<unsigned char>(narrow[at + 2])) >= 0 &&
           hexValue(static_cast<unsigned char>(narrow[at + 3])) >= 0;
}

} // namespace

std::u16string toWide(std::string_view narrow) {
    std::u16string wide;
    wide.reserve(narrow.size());
    decodeLossless(narrow, [&](char16_t c) { wide += c; });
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
    for (std::size_t i = 0; i < narrow.size();) {
        char32_t code = 0;
        const std::size_t length = validSequence(narrow, i, code);
        if (length == 0 || (code == U'\\' && looksEscaped(narrow, i))) {
            const auto b = static_cast<std::uint8_t>(narrow[i]);
            text += QLatin1String("\\x");
            text += QLatin1Char(hex[b >> 4]);
            text += QLatin1Char(hex[b & 0xF]);
            ++i;
            continue;
        }
        if (code >= 0x10000) {
            code -= 0x10000;
            text += QChar(static_cast<char16_t>(0xD800 + (code >> 10)));
            text += QChar(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            text += QChar(static_cast<char16_t>(code));
        }
        i += length;
    }
    return text;
}

std::string fromDisplayQString(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    qsizetype plain = 0; // where the text not yet converted begins
    for (qsizetype i = 0; i + 3 < text.size(); ++i) {
        if (text[i] != u'\\' || (text[i + 1] != u'x' && text[i + 1] != u'X'))
            continue;
        const int high = hexValue(text[i + 2].unicode());
        const int low = hexValue(text[i + 3].unicode());
        if (high < 0 || low < 0)
            continue;
        bytes += fromQString(text.mid(plain, i - plain));
        bytes += static_cast<char>(high * 16 + low);
        plain = i + 4;
        i += 3;
    }
    bytes += fromQString(text.mid(plain));
    return bytes;
}

std::string fromQString(const QString& text) {
    return toNarrow(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                        static_cast<std::size_t>(text.size())));
}

} // namespace platform
