/*
 * Turns raw file sizes and times into the texts of a file list, and finds the system's date and
 * time separators by cutting them out of the locale's short formats.
 */
#include "shell_views/FileListTexts.h"

#include <QLocale>
#include <cstdio>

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
    // Quotes and blanks around the separator are dropped: "d. M. yyyy" gives ".".
    const QString separator = format.mid(start, end - start).remove('\'').trimmed();
    return separator.isEmpty() ? std::string(fallback) : separator.toStdString();
}

} // namespace

std::string FileSizeText(std::uint32_t sizeHigh, std::uint32_t sizeLow) {
    // The two halves form one 64-bit size. Whole kilobytes plus one are shown, right-aligned to
    // eight places: 0 to 1023 bytes give 1KB, 1024 give 2KB.
    const std::uint64_t bytes = (static_cast<std::uint64_t>(sizeHigh) << 32) | sizeLow;
    char text[40];
    std::snprintf(text, sizeof text, "%8llu%s", static_cast<unsigned long long>(bytes / 1024 + 1),
                  "KB");
    return text;
}

std::string FileDateText(const FILETIME& lastWrite, const std::string& dateSeparator,
                         const std::string& timeSeparator) {
    FILETIME local{};
    WORD date = 0, time = 0;
    // A time that either conversion refuses gives an empty text.
    if (!FileTimeToLocalFileTime(&lastWrite, &local) ||
        !FileTimeToDosDateTime(&local, &date, &time))
        return {};
    char year[8], month[4], day[4], hour[4], minute[4];
    // The packed date holds years since 1980 above four month bits and five day bits: 0x5865 is
    // 44, 3, 5, hence 2024, 03, 05.
    std::snprintf(year, sizeof year, "%04d", 1980 + (date >> 9));
    std::snprintf(month, sizeof month, "%02d", (date >> 5) & 15);
    std::snprintf(day, sizeof day, "%02d", date & 31);
    std::snprintf(hour, sizeof hour, "%02d", time >> 11);
    std::snprintf(minute, sizeof minute, "%02d", (time >> 5) & 63);
    return std::string(year) + dateSeparator + month + dateSeparator + day + " " + hour +
           timeSeparator + minute;
}

std::string SystemDateSeparator() {
    return separatorOf(QLocale::system().dateFormat(QLocale::ShortFormat), "/");
}

std::string SystemTimeSeparator() {
    return separatorOf(QLocale::system().timeFormat(QLocale::ShortFormat), ":");
}
