/*
 * Checks, mostly from tables of cases, the texts a file list shows for an entry's size and date,
 * and the extension helpers behind its file masks. The size and date functions are called
 * directly, the mask helpers through TFileView without a list being made. Dates are built from
 * local calendar fields and formatted back to local text, so the table holds in the machine's own
 * time zone; one test sets a zone itself to pin the offsets.
 */
#include "file_list/FileListTexts.h"

#include "ScopedTimeZone.h"
#include "file_list/TFileView.h"
#include "platform/text/FileTime.h"

#include <ctime>
#include <gtest/gtest.h>

namespace {

struct SizeCase {
    const char* name;
    std::uint64_t bytes;
    const char* text;
};

class SizeText : public testing::TestWithParam<SizeCase> {};

TEST_P(SizeText, CountsKilobytesPlusOneRightAligned) {
    // The size goes in as two 32-bit halves, high half first. 123456789012 splits into 28 and
    // 3197704724, so that row fails if the high half is lost.
    const std::uint64_t bytes = GetParam().bytes;
    EXPECT_EQ(
        FileSizeText(static_cast<std::uint32_t>(bytes >> 32), static_cast<std::uint32_t>(bytes)),
        GetParam().text);
}

// The number is the size divided by 1024, rounded down, plus one, padded to eight places: 1023
// gives 0 + 1 and 1024 gives 1 + 1. 123456789012 gives 120563270 + 1, nine digits, which widen the
// text instead of being cut.
INSTANTIATE_TEST_SUITE_P(Table, SizeText,
                         testing::Values(SizeCase{"Empty", 0, "       1KB"},
                                         SizeCase{"JustUnderOneK", 1023, "       1KB"},
                                         SizeCase{"ExactlyOneK", 1024, "       2KB"},
                                         SizeCase{"OneMegabyte", 1048576, "    1025KB"},
                                         SizeCase{"NineDigits", 123456789012ull, "120563271KB"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The file time of a local date and time.
FILETIME localTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0, so December 1999 becomes 99 and 11.
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // A negative value lets mktime work out whether summer time holds on that date; 0 would claim
    // standard time and put summer dates an hour off.
    tm.tm_isdst = -1;
    return platform::fileTimeFromTimespec({std::mktime(&tm), 0});
}

struct DateCase {
    const char* name;
    FILETIME time;
    const char* dateSeparator;
    const char* timeSeparator;
    const char* text;
};

class DateText : public testing::TestWithParam<DateCase> {};

TEST_P(DateText, ShowsLocalMinutesWithTheSeparators) {
    EXPECT_EQ(FileDateText(GetParam().time, GetParam().dateSeparator, GetParam().timeSeparator),
              GetParam().text);
}

// Seconds are dropped, not rounded: 23:59:59 still reads 23:59. Years before 1980 and after 2107
// give an empty text, and the first minute of 1980 is the earliest case with one.
INSTANTIATE_TEST_SUITE_P(
    Table, DateText,
    testing::Values(
        DateCase{"EndOf1999", localTime(1999, 12, 31, 23, 59, 59), "/", ":", "1999/12/31 23:59"},
        DateCase{"March2001", localTime(2001, 3, 5, 14, 7, 31), "/", ":", "2001/03/05 14:07"},
        DateCase{"OtherSeparators", localTime(2001, 3, 5, 4, 7, 0), ".", "h", "2001.03.05 04h07"},
        DateCase{"First1980", localTime(1980, 1, 1, 0, 0, 0), "/", ":", "1980/01/01 00:00"},
        DateCase{"Before1980", localTime(1979, 12, 31, 23, 59, 0), "/", ":", ""},
        DateCase{"After2107", localTime(2108, 1, 1, 0, 0, 1), "/", ":", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Each date is shown with the offset from UTC in force on that date: Berlin's summer time for a
// July file, its standard time for a January one, in the same run.
TEST(FileDateText, EachDateTakesTheOffsetOfItsOwnSeason) {
    const ScopedTimeZone berlin("Europe/Berlin");
    const auto utc = [](int month) {
        std::tm tm{};
        tm.tm_year = 2021 - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = 15;
        tm.tm_hour = 10;
        // timegm reads the fields as UTC whatever zone is set, so 10:00 UTC must come out as 12:00
        // in July and 11:00 in January.
        return platform::fileTimeFromTimespec({timegm(&tm), 0});
    };
    EXPECT_EQ(FileDateText(utc(7), "/", ":"), "2021/07/15 12:00");
    EXPECT_EQ(FileDateText(utc(1), "/", ":"), "2021/01/15 11:00");
}

struct MatchCase {
    const char* name;
    const char* ext;
    const char* mask;
    bool matches;
};

class MatchExt : public testing::TestWithParam<MatchCase> {};

TEST_P(MatchExt, Matches) {
    EXPECT_EQ(TFileView::MatchExt(GetParam().ext, GetParam().mask), GetParam().matches);
}

// The extension is compared with the mask place by place until the extension ends. So .BK passes
// .B?K, since the question mark takes the K and nothing is left to compare, and an empty extension
// passes whatever the mask holds. A star is an ordinary character here and differs from the dot.
INSTANTIATE_TEST_SUITE_P(Table, MatchExt,
                         testing::Values(MatchCase{"Same", ".TXT", ".TXT", true},
                                         MatchCase{"MaskUpperCased", ".TXT", ".txt", true},
                                         MatchCase{"QuestionMarkOneCharacter", ".BAK", ".B?K",
                                                   true},
                                         MatchCase{"QuestionMarkNotMissing", ".BK", ".B?K", true},
                                         MatchCase{"OtherLetter", ".DOC", ".TXT", false},
                                         MatchCase{"LeadingPartOfMask", ".TX", ".TXT", true},
                                         MatchCase{"MaskShorterThanExt", ".TEXT", ".TXT", false},
                                         MatchCase{"EmptyExtPassesAll", "", ".TXT", true},
                                         MatchCase{"StarIsNoWildcard", ".TXT", "*.TXT", false},
                                         MatchCase{"StarMaskTakesEmptyExt", "", "*.TXT", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The dot is looked for in the last part of the path, so the one in the folder a.d does not count.
// A leading dot starts an extension, and a closing dot is one by itself.
TEST(ExtractFileExt, TakesFromTheLastDot) {
    EXPECT_EQ(TFileView::ExtractFileExt("/a/b.tar.gz"), ".gz");
    EXPECT_EQ(TFileView::ExtractFileExt("/a.d/readme"), "");
    EXPECT_EQ(TFileView::ExtractFileExt("/a/.hidden"), ".hidden");
    EXPECT_EQ(TFileView::ExtractFileExt("/a/end."), ".");
}

} // namespace
