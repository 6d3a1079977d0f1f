#include "app/window/NarrowText.h"

namespace extora {
namespace {

// Length of the valid UTF-8 sequence starting at `pos`, or 0 when the byte there does not start
// one (stray continuation bytes, overlong forms, surrogates and values past U+10FFFF included).
std::size_t validSequenceLength(std::string_view s, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80)
        return 1;
    std::size_t length;
    unsigned char min2 = 0x80, max2 = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            min2 = 0xA0;
        else if (lead == 0xED)
            max2 = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            min2 = 0x90;
        else if (lead == 0xF4)
            max2 = 0x8F;
    } else {
        return 0;
    }
    if (pos + length > s.size())
        return 0;
    if (byte(pos + 1) < min2 || byte(pos + 1) > max2)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((byte(pos + i) & 0xC0) != 0x80)
            return 0;
    return length;
}

template <typename OnInvalid> QString decode(std::string_view bytes, OnInvalid onInvalid) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    std::size_t runStart = 0, pos = 0;
    // QString::fromUtf8 drops a byte-order mark at the start of its input; a name may begin
    // with one (or hold one right after an undecodable byte), so leading marks are kept here.
    const auto flushRun = [&] {
        constexpr std::string_view bom = "\xEF\xBB\xBF";
        while (pos - runStart >= bom.size() && bytes.substr(runStart, bom.size()) == bom) {
            text += QChar(0xFEFF);
            runStart += bom.size();
        }
        if (pos > runStart)
            text +=
                QString::fromUtf8(bytes.data() + runStart, static_cast<qsizetype>(pos - runStart));
    };
    while (pos < bytes.size()) {
        const std::size_t length = validSequenceLength(bytes, pos);
        if (length > 0) {
            pos += length;
            continue;
        }
        flushRun();
        onInvalid(text, static_cast<unsigned char>(bytes[pos]));
        runStart = ++pos;
    }
    flushRun();
    return text;
}

} // namespace

QString NarrowText::toEditText(std::string_view bytes) {
    return decode(bytes, [](QString& text, unsigned char b) { text += QChar(0xDC00 + b); });
}

std::string NarrowText::toBytes(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    qsizetype runStart = 0;
    const auto flushRun = [&](qsizetype end) {
        if (end > runStart)
            bytes += QStringView(text).mid(runStart, end - runStart).toUtf8().toStdString();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool escapedByte = c >= 0xDC80 && c <= 0xDCFF &&
                                 (i == 0 || !QChar::isHighSurrogate(text[i - 1].unicode()));
        if (!escapedByte)
            continue;
        flushRun(i);
        bytes += static_cast<char>(c - 0xDC00);
        runStart = i + 1;
    }
    flushRun(text.size());
    return bytes;
}

QString NarrowText::toDisplayText(std::string_view bytes) {
    return decode(bytes, [](QString& text, unsigned char b) {
        text += QLatin1String("\\x") + QString::number(b, 16).toUpper().rightJustified(2, u'0');
    });
}

} // namespace extora
