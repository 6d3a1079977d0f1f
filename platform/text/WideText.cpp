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

// The number of hex digits of the "\u{...}" escape that starts at `at` of a text of `size`
// characters (`at` is the backslash), 0 when none starts there; `digit(i)` is the hex value of
// the character at i, or -1.
template <class Digit>
std::size_t codeEscapeDigits(std::size_t size, std::size_t at, Digit&& digit) {
    std::size_t digits = 0;
    while (at + 3 + digits < size && digits <= 6 && digit(at + 3 + digits) >= 0)
        ++digits;
    return digits >= 1 && digits <= 6 && at + 3 + digits < size ? digits : 0;
}

// Whether the backslash at byte `at` of `narrow` starts what reads as an escape: "x" or "X" and
// two hex digits, or "u{", one to six hex digits and "}".
bool looksEscaped(std::string_view narrow, std::size_t at) {
    const auto digit = [&](std::size_t i) {
        return hexValue(static_cast<unsigned char>(narrow[i]));
    };
    if (at + 3 < narrow.size() && (narrow[at + 1] == 'x' || narrow[at + 1] == 'X'))
        return digit(at + 2) >= 0 && digit(at + 3) >= 0;
    if (at + 2 >= narrow.size() || narrow[at + 1] != 'u' || narrow[at + 2] != '{')
        return false;
    const std::size_t digits = codeEscapeDigits(narrow.size(), at, digit);
    return digits > 0 && narrow[at + 3 + digits] == '}';
}

void appendByteEscape(QString& text, std::uint8_t b) {
    static const char hex[] = "0123456789ABCDEF";
    text += QLatin1String("\\x");
    text += QLatin1Char(hex[b >> 4]);
    text += QLatin1Char(hex[b & 0xF]);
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
    QString text;
    text.reserve(static_cast<qsizetype>(narrow.size()));
    for (std::size_t i = 0; i < narrow.size();) {
        char32_t code = 0;
        const std::size_t length = validSequence(narrow, i, code);
        // Controls (C0, DEL, C1) as the bytes of their UTF-8 form, like an undecodable byte.
        const bool control = code < 0x20 || code == 0x7F || (code >= 0x80 && code <= 0x9F);
        if (length == 0 || control || (code == U'\\' && looksEscaped(narrow, i))) {
            const std::size_t escaped = length == 0 ? 1 : length;
            for (std::size_t k = 0; k < escaped; ++k)
                appendByteEscape(text, static_cast<std::uint8_t>(narrow[i + k]));
            i += escaped;
            continue;
        }
        i += length;
        if (QChar::category(code) == QChar::Other_Format) {
            text += QStringLiteral("\\u{%1}").arg(
                QString::number(static_cast<uint>(code), 16).toUpper(), 4, QLatin1Char('0'));
        } else if (code >= 0x10000) {
            code -= 0x10000;
            text += QChar(static_cast<char16_t>(0xD800 + (code >> 10)));
            text += QChar(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            text += QChar(static_cast<char16_t>(code));
        }
    }
    return text;
}

std::string fromDisplayQString(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    const auto size = static_cast<std::size_t>(text.size());
    const auto digit = [&](std::size_t i) {
        return hexValue(text[static_cast<qsizetype>(i)].unicode());
    };
    std::size_t plain = 0; // where the text not yet converted begins
    for (std::size_t i = 0; i + 3 < size; ++i) {
        if (text[static_cast<qsizetype>(i)] != u'\\')
            continue;
        const char16_t kind = text[static_cast<qsizetype>(i + 1)].unicode();
        std::string decoded;
        std::size_t escapeLength = 0;
        if ((kind == u'x' || kind == u'X') && digit(i + 2) >= 0 && digit(i + 3) >= 0) {
            decoded += static_cast<char>(digit(i + 2) * 16 + digit(i + 3));
            escapeLength = 4;
        } else if (kind == u'u' && text[static_cast<qsizetype>(i + 2)] == u'{') {
            // "\u{...}" is the character of that code point; one that is no Unicode scalar
            // value reads as the text it is.
            const std::size_t digits = codeEscapeDigits(size, i, digit);
            char32_t code = 0;
            for (std::size_t k = 0; k < digits; ++k)
                code = code * 16 + static_cast<char32_t>(digit(i + 3 + k));
            if (digits > 0 && text[static_cast<qsizetype>(i + 3 + digits)] == u'}' &&
                code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
                appendUtf8(decoded, code);
                escapeLength = digits + 4;
            }
        }
        if (escapeLength == 0)
            continue;
        bytes +=
            fromQString(text.mid(static_cast<qsizetype>(plain), static_cast<qsizetype>(i - plain)));
        bytes += decoded;
        plain = i + escapeLength;
        i += escapeLength - 1;
    }
    bytes += fromQString(text.mid(static_cast<qsizetype>(plain)));
    return bytes;
}

std::string fromQString(const QString& text) {
    return toNarrow(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                        static_cast<std::size_t>(text.size())));
}

} // namespace platform
