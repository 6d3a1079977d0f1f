#pragma once

#include "platform/com/WinTypes.h"

#include <ctime>

// A point in time as a count of 100-nanosecond intervals since 1601-01-01 00:00 UTC, split in two
// 32-bit halves.
struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};

// Shifts a UTC file time into the local time zone (the offset in force at that instant).
// False for a null argument or a time outside what the system can convert.
bool FileTimeToLocalFileTime(const FILETIME* utc, FILETIME* local);

// Splits a (local) file time into MS-DOS date and time words, seconds in two-second steps:
// date = (year - 1980) << 9 | month << 5 | day, time = hour << 11 | minute << 5 | second / 2.
// False, the outputs untouched, for a year before 1980 or after 2107 or a null argument.
bool FileTimeToDosDateTime(const FILETIME* fileTime, WORD* dosDate, WORD* dosTime);

namespace platform {

// A POSIX time (seconds and nanoseconds since 1970 UTC) as a file time; times before 1601 give 0.
FILETIME fileTimeFromTimespec(const timespec& time);

} // namespace platform
