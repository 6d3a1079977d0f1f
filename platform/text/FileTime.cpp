/*
 * Converts between POSIX times, 64-bit tick counts split into two halves, and MS-DOS date and time
 * words. Each conversion joins the halves into one number, moves between the 1601 and 1970 epochs
 * in whole seconds, and lets the C library do the calendar work. For local DOS words,
 * FileTimeToLocalFileTime has to run before FileTimeToDosDateTime, which applies no zone itself.
 */
#include "platform/text/FileTime.h"

#include <cstdint>

namespace {

constexpr std::int64_t ticksPerSecond = 10'000'000;
constexpr std::int64_t secondsFrom1601To1970 = 11'644'473'600;

std::uint64_t ticksOf(const FILETIME& t) {
    return (std::uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime;
}

FILETIME fromTicks(std::uint64_t ticks) {
    return {static_cast<DWORD>(ticks & 0xFFFFFFFFu), static_cast<DWORD>(ticks >> 32)};
}

} // namespace

bool FileTimeToLocalFileTime(const FILETIME* utc, FILETIME* local) {
    if (!utc || !local)
        return false;
    const std::uint64_t ticks = ticksOf(*utc);
    const time_t seconds = static_cast<time_t>(ticks / ticksPerSecond) - secondsFrom1601To1970;
    tm broken{};
    if (!localtime_r(&seconds, &broken))
        return false;
    // The offset is added to the full tick count, so fractions of a second survive: one hour east
    // adds 36,000,000,000 ticks.
    const std::int64_t shifted =
        std::int64_t(ticks) + std::int64_t(broken.tm_gmtoff) * ticksPerSecond;
    // West of UTC, a time in the first hours of 1601 would fall below zero, which a file time
    // cannot hold.
    if (shifted < 0)
        return false;
    *local = fromTicks(static_cast<std::uint64_t>(shifted));
    return true;
}

bool FileTimeToDosDateTime(const FILETIME* fileTime, WORD* dosDate, WORD* dosTime) {
    if (!fileTime || !dosDate || !dosTime)
        return false;
    // The file time is already in the wanted zone: split it as if it were UTC.
    const time_t seconds =
        static_cast<time_t>(ticksOf(*fileTime) / ticksPerSecond) - secondsFrom1601To1970;
    tm broken{};
    if (!gmtime_r(&seconds, &broken))
        return false;
    // The year has seven bits, 0 to 127, hence 1980 to 2107. 2024-03-15 13:45:31 packs to date
    // 22639 and time 28079, the odd second dropped.
    const int year = broken.tm_year + 1900;
    if (year < 1980 || year > 2107)
        return false;
    *dosDate =
        static_cast<WORD>(((year - 1980) << 9) | ((broken.tm_mon + 1) << 5) | broken.tm_mday);
    *dosTime =
        static_cast<WORD>((broken.tm_hour << 11) | (broken.tm_min << 5) | (broken.tm_sec / 2));
    return true;
}

namespace platform {

FILETIME fileTimeFromTimespec(const timespec& time) {
    const std::int64_t seconds = std::int64_t(time.tv_sec) + secondsFrom1601To1970;
    // Tested while still signed; the unsigned arithmetic below would turn a negative count into a
    // huge one.
    if (seconds < 0)
        return {0, 0};
    return fromTicks(std::uint64_t(seconds) * ticksPerSecond + std::uint64_t(time.tv_nsec) / 100);
}

} // namespace platform
