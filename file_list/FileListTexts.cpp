#include "file_list/FileListTexts.h"

#include <QLocale>

namespace {

// The first run of characters between two fields of a numeric date or time format ("d/M/yy"
// gives "/", "HH:mm" gives ":"), or `fallback` for a format with month names or blanks only.
std::string separatorOf(const QString& format, const char* fallback) {
    if (format.contains(QLatin1String("MMM")))
        return fallback;
    qsizetype start = 0;
    while (start < format.size() && format[start].isLetter())
        ++start;
    qsizetype end = start;
    while (end < format.size() && !format[end].isLetter())
        ++end;
    const QString separator = format.mid(start, end - start).remove('\'').trimmed();
    return separator.isEmpty() ? std::string(fallback) : separator.toStdString();
}

} // namespace

namespace {

// `value` in decimal, at least `width` digits (zeros in front).
void appendDigits(std::string& out, unsigned long long value, std::size_t width) {
    char digits[24];
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (; count < width; ++count)
        digits[count] = '0';
    while (count > 0)
        out += digits[--count];
}

} // namespace

// Both texts are made for every entry of a fill, so they are put together by hand rather than
// through the printf family.
std::string FileSizeText(std::uint32_t sizeHigh, std::uint32_t sizeLow) {
    const std::uint64_t bytes = (static_cast<std::uint64_t>(sizeHigh) << 32) | sizeLow;
    std::string number;
    appendDigits(number, bytes / 1024 + 1, 1);
    std::string text(number.size() < 8 ? 8 - number.size() : 0, ' ');
    text += number;
    text += "KB";
    return text;
}

std::string FileDateText(const FILETIME& lastWrite, const std::string& dateSeparator,
                         const std::string& timeSeparator) {
    FILETIME local{};
    WORD date = 0, time = 0;
    if (!FileTimeToLocalFileTime(&lastWrite, &local) ||
        !FileTimeToDosDateTime(&local, &date, &time))
        return {};
    std::string text;
    text.reserve(16 + 2 * dateSeparator.size() + timeSeparator.size());
    appendDigits(text, 1980u + (date >> 9), 4);
    text += dateSeparator;
    appendDigits(text, (date >> 5) & 15u, 2);
    text += dateSeparator;
    appendDigits(text, date & 31u, 2);
    text += ' ';
    appendDigits(text, time >> 11, 2);
    text += timeSeparator;
    appendDigits(text, (time >> 5) & 63u, 2);
    return text;
}

std::string SystemDateSeparator() {
    return separatorOf(QLocale::system().dateFormat(QLocale::ShortFormat), "/");
}

std::string SystemTimeSeparator() {
    return separatorOf(QLocale::system().timeFormat(QLocale::ShortFormat), ":");
}
