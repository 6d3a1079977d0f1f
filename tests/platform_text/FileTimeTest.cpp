/*
 * Checks the conversion of file times to packed DOS date and time words, and to local time. Both
 * tests build their inputs and expected times from civil dates with one helper, which works in UTC
 * and so does not depend on the time zone set at that moment.
 */
#include "platform/text/FileTime.h"

#include "ScopedTimeZone.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// A file time from a civil UTC date, through timegm.
FILETIME at(int year, int month, int day, int hour, int minute, int second) {
    tm t{};
    // tm counts years from 1900 and months from 0, so March 2001 is stored as 101 and 2.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return platform::fileTimeFromTimespec({timegm(&t), 0});
}

TEST(FileTime, DosDateAndTime) {
    // The date word holds the year since 1980 above bit 9, the month above bit 5 and the day; the
    // time word holds hours, minutes and seconds halved. So 2001-03-05 gives 21, 3 and 5, and 31
    // seconds become 15. Seven bits of year reach 127, which is why 2107 is the last year that
    // fits.
    const struct {
        const char* name;
        FILETIME time;
        bool ok;
        WORD date, clock;
    } cases[] = {
        {"Example", at(2001, 3, 5, 14, 7, 31), true, (21 << 9) | (3 << 5) | 5,
         (14 << 11) | (7 << 5) | 15},
        {"EndOf1999", at(1999, 12, 31, 23, 59, 59), true, (19 << 9) | (12 << 5) | 31,
         (23 << 11) | (59 << 5) | 29},
        {"FirstDay", at(1980, 1, 1, 0, 0, 0), true, (1 << 5) | 1, 0},
        {"LastDay", at(2107, 12, 31, 23, 59, 58), true, (127 << 9) | (12 << 5) | 31,
         (23 << 11) | (59 << 5) | 29},
        {"Before1980", at(1979, 12, 31, 23, 59, 59), false, 0, 0},
        {"After2107", at(2108, 1, 1, 0, 0, 0), false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Filler values that show a failed conversion leaves both outputs untouched.
        WORD date = 0xABCD, clock = 0xABCD;
        EXPECT_EQ(FileTimeToDosDateTime(&c.time, &date, &clock), c.ok);
        EXPECT_EQ(date, c.ok ? c.date : 0xABCD);
        EXPECT_EQ(clock, c.ok ? c.clock : 0xABCD);
    }
}

// The offset is the one in force at the file's own date, not today's: Berlin is UTC+2 in
// summer and UTC+1 in winter, whatever the season of the test run.
TEST(FileTime, LocalTimeUsesTheOffsetOfItsOwnDate) {
    ASSERT_EQ(access("/usr/share/zoneinfo/Europe/Berlin", R_OK), 0) << "tzdata is missing";
    const struct {
        const char* name;
        const char* zone;
        FILETIME utc;
        // The local wall clock time, encoded as if it were UTC.
        FILETIME local;
    } cases[] = {
        {"FixedZone", "JST-9", at(2001, 3, 5, 5, 7, 31), at(2001, 3, 5, 14, 7, 31)},
        {"BerlinSummer", "Europe/Berlin", at(2021, 7, 1, 10, 0, 0), at(2021, 7, 1, 12, 0, 0)},
        {"BerlinWinter", "Europe/Berlin", at(2021, 1, 15, 10, 0, 0), at(2021, 1, 15, 11, 0, 0)},
        {"BerlinLastSummerSecond", "Europe/Berlin", at(2021, 10, 31, 0, 59, 59),
         at(2021, 10, 31, 2, 59, 59)},
        {"BerlinFirstWinterSecond", "Europe/Berlin", at(2021, 10, 31, 1, 0, 0),
         at(2021, 10, 31, 2, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedTimeZone zone(c.zone);
        FILETIME local{};
        ASSERT_TRUE(FileTimeToLocalFileTime(&c.utc, &local));
        EXPECT_EQ(local.dwLowDateTime, c.local.dwLowDateTime);
        EXPECT_EQ(local.dwHighDateTime, c.local.dwHighDateTime);
    }
}

} // namespace
