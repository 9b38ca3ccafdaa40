/*
 * Checks how DateTime values are built, read, shifted, compared and parsed, from the first day of
 * year 1 to the last microsecond of 9999. Most tests walk a table whose dates come from At, which
 * goes through Make, so the tests of Make's own range checks underpin the others. Two longer tests
 * compare against a separate month-length table, walking day by day through eight centuries and
 * parsing every two-digit day and month pair below 40.
 */
#include "platform/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace engine {
namespace {

// Refused fields fail the test but still yield a default DateTime, so a slip in a table is
// reported and the remaining rows run.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int micro = 0) {
    const auto time = DateTime::Make(year, month, day, hour, minute, second, micro);
    EXPECT_TRUE(time.has_value()) << year << "-" << month << "-" << day;
    return time.value_or(DateTime());
}

// Month lengths written out plainly, independent of the calendar arithmetic under test.
int ReferenceDaysInMonth(int year, int month) {
    // 1900 divides by 100 but not by 400 and is a common year; 2000 divides by 400 and is a leap
    // year.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int lengths[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month has to be 1 to 12, since it indexes the array unchecked.
    return lengths[month - 1];
}

struct Fields {
    int year, month, day, hour, minute, second, micro;
};

// Compares field by field so that a failure shows which one is off.
void ExpectFields(const DateTime& time, const Fields& want) {
    EXPECT_EQ(time.Year(), want.year);
    EXPECT_EQ(time.Month(), want.month);
    EXPECT_EQ(time.Day(), want.day);
    EXPECT_EQ(time.Hour(), want.hour);
    EXPECT_EQ(time.Minute(), want.minute);
    EXPECT_EQ(time.Second(), want.second);
    EXPECT_EQ(time.Microsecond(), want.micro);
}

TEST(DateTimeMake, AcceptsFieldsInRangeAndReadsThemBack) {
    // The two ends of the calendar, two leap days and a moment just before 1970. That last one
    // lies 999,999 microseconds before the epoch, where division rounding towards zero would give
    // second 0 of 1970.
    const Fields cases[] = {
        {2024, 2, 29, 13, 5, 9, 42'000},     {2000, 2, 29, 0, 0, 0, 0},     {1, 1, 1, 0, 0, 0, 0},
        {9999, 12, 31, 23, 59, 59, 999'999}, {1969, 12, 31, 23, 59, 59, 1}, {2025, 4, 30, 12, 0, 0, 0},
    };
    for (const Fields& f : cases) {
        SCOPED_TRACE(testing::Message() << f.year << "-" << f.month << "-" << f.day);
        const auto time = DateTime::Make(f.year, f.month, f.day, f.hour, f.minute, f.second, f.micro);
        ASSERT_TRUE(time.has_value());
        ExpectFields(*time, f);
    }
}

TEST(DateTimeMake, RejectsFieldsOutOfRange) {
    // Each row has exactly one field out of range. The first three fail only on the length of
    // their month, and second 60 is refused, so leap seconds cannot be expressed.
    const Fields cases[] = {
        {2025, 2, 29, 0, 0, 0, 0}, {1900, 2, 29, 0, 0, 0, 0}, {2025, 4, 31, 0, 0, 0, 0},
        {2025, 0, 1, 0, 0, 0, 0},  {2025, 13, 1, 0, 0, 0, 0}, {2025, 1, 0, 0, 0, 0, 0},
        {2025, 1, 32, 0, 0, 0, 0}, {0, 1, 1, 0, 0, 0, 0},     {10'000, 1, 1, 0, 0, 0, 0},
        {2025, 1, 1, 24, 0, 0, 0}, {2025, 1, 1, -1, 0, 0, 0}, {2025, 1, 1, 0, 60, 0, 0},
        {2025, 1, 1, 0, 0, 60, 0}, {2025, 1, 1, 0, 0, 0, -1}, {2025, 1, 1, 0, 0, 0, 1'000'000},
    };
    for (const Fields& f : cases) {
        EXPECT_FALSE(DateTime::Make(f.year, f.month, f.day, f.hour, f.minute, f.second, f.micro).has_value())
            << f.year << "-" << f.month << "-" << f.day << " " << f.hour << ":" << f.minute << ":" << f.second
            << "." << f.micro;
    }
}

TEST(DateTimeCalendar, DayNumberAndWeekdayOfKnownDates) {
    struct Case {
        DateTime date;
        int64_t dayNumber;
        Weekday weekday;
    };
    // Day numbers count from 1 January 1970 and go negative before it. The last row needs rounding
    // down: one second before the epoch belongs to day -1, while -1 / 86,400 in integer division
    // is 0.
    const Case cases[] = {
        {At(1970, 1, 1), 0, Weekday::Thursday},
        {At(2000, 1, 1), 10'957, Weekday::Saturday},
        {At(2024, 2, 29), 19'782, Weekday::Thursday},
        {At(1, 1, 1), -719'162, Weekday::Monday},
        {At(9999, 12, 31, 23, 59, 59), 2'932'896, Weekday::Friday},
        {At(1969, 12, 31, 23, 59, 59), -1, Weekday::Wednesday},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.date.DayNumber(), c.dayNumber) << c.date.Year() << "-" << c.date.Month();
        EXPECT_EQ(c.date.DayOfWeek(), c.weekday) << c.date.Year() << "-" << c.date.Month();
    }
}

// Walks the calendar a day at a time against a plain month-length counter, so every month end,
// leap day and century rule between the two years is checked.
TEST(DateTimeCalendar, ConsecutiveDaysFollowTheGregorianCalendar) {
    int year = 1599, month = 12, day = 31;
    DateTime date = At(year, month, day, 6, 30, 0);
    // 295,650 steps reach the year 2409, passing the leap years 1600, 2000 and 2400 and six
    // century years without a leap day.
    for (int step = 0; step < 365 * 810; ++step) {
        const DateTime next = date.AddDays(1);
        if (++day > ReferenceDaysInMonth(year, month)) {
            day = 1;
            if (++month > 12) month = 1, ++year;
        }
        ASSERT_EQ(next.DayNumber(), date.DayNumber() + 1);
        // Needs the Weekday values to be numbered 0 to 6 in the order of the week; which day is 0
        // does not matter.
        ASSERT_EQ(static_cast<int>(next.DayOfWeek()), (static_cast<int>(date.DayOfWeek()) + 1) % 7);
        ASSERT_TRUE(next.Year() == year && next.Month() == month && next.Day() == day)
            << "expected " << day << "-" << month << "-" << year << ", got " << next.Day() << "-"
            << next.Month() << "-" << next.Year();
        // Whole days must leave the time of day alone, so 06:30 stays at 23,400 seconds
        // throughout.
        ASSERT_EQ(next.TimeOfDaySeconds(), 6 * 3600 + 30 * 60);
        date = next;
    }
}

TEST(DateTimeArithmetic, AddDaysCrossesMonthYearAndLeapBoundaries) {
    struct Case {
        DateTime from;
        int64_t days;
        DateTime want;
    };
    // 2000 has 366 days, so adding that many lands on the next 1 January. The last row passes the
    // 29 days of February 2024 and one more, keeping its time of day.
    const Case cases[] = {
        {At(2024, 2, 28), 1, At(2024, 2, 29)},
        {At(2025, 2, 28), 1, At(2025, 3, 1)},
        {At(2024, 2, 29), 1, At(2024, 3, 1)},
        {At(2025, 12, 31), 1, At(2026, 1, 1)},
        {At(2024, 3, 1), -1, At(2024, 2, 29)},
        {At(2026, 1, 1), -1, At(2025, 12, 31)},
        {At(1900, 2, 28), 1, At(1900, 3, 1)},
        {At(2000, 1, 1), 366, At(2001, 1, 1)},
        {At(2024, 1, 31, 9, 15, 2), 30, At(2024, 3, 1, 9, 15, 2)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.from.AddDays(c.days), c.want)
            << c.from.Day() << "-" << c.from.Month() << "-" << c.from.Year() << " + " << c.days;
    }
}

TEST(DateTimeArithmetic, AddSecondsAndMicrosCarryIntoTheDate) {
    struct Case {
        DateTime from;
        double seconds;
        DateTime want;
    };
    // Seconds are rounded to the nearest microsecond: 4e-7 s is 0.4 microseconds and leaves the
    // time as it was.
    const Case cases[] = {
        {At(2025, 12, 31, 23, 59, 59, 500'000), 0.5, At(2026, 1, 1)},
        {At(2024, 3, 1), -1.0, At(2024, 2, 29, 23, 59, 59)},
        {At(2025, 6, 1, 10), 14.0, At(2025, 6, 1, 10, 0, 14)},
        {At(2025, 6, 1, 10), 0.1, At(2025, 6, 1, 10, 0, 0, 100'000)},
        {At(2025, 6, 1, 10), 1e-6, At(2025, 6, 1, 10, 0, 0, 1)},
        {At(2025, 6, 1, 10), 4e-7, At(2025, 6, 1, 10)},
        {At(2025, 6, 1, 10), 86'400.0 * 3, At(2025, 6, 4, 10)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.from.AddSeconds(c.seconds), c.want) << c.seconds;
        // Rounds the seconds the same way, so the difference has to give back the very shift that
        // was applied, zero for 4e-7.
        EXPECT_EQ(c.want.MicrosSince(c.from), std::llround(c.seconds * 1e6)) << c.seconds;
    }
    EXPECT_EQ(At(2025, 6, 1, 23, 59, 59, 999'999).AddMicros(1), At(2025, 6, 2));
    EXPECT_EQ(At(2025, 6, 2).AddMicros(-1), At(2025, 6, 1, 23, 59, 59, 999'999));
}

TEST(DateTimeArithmetic, ShiftsSaturateAtTheEndsOfTheCalendar) {
    const DateTime first = At(1, 1, 1);
    const DateTime last = At(9999, 12, 31, 23, 59, 59, 999'999);
    const DateTime mid = At(2025, 6, 1);
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // 1e300 seconds fit no 64-bit count, and converting such a double to an integer is undefined
    // in C++, so the limit has to be applied before the conversion.
    EXPECT_EQ(mid.AddSeconds(1e300), last);
    EXPECT_EQ(mid.AddSeconds(kInf), last);
    EXPECT_EQ(mid.AddSeconds(-kInf), first);
    EXPECT_EQ(mid.AddMicros(std::numeric_limits<int64_t>::max()), last);
    EXPECT_EQ(mid.AddMicros(std::numeric_limits<int64_t>::min()), first);
    // Days need their own limit before scaling, because this many times 86,400 seconds would
    // overflow 64 bits.
    EXPECT_EQ(mid.AddDays(std::numeric_limits<int64_t>::max()), last);
    EXPECT_EQ(mid.AddDays(std::numeric_limits<int64_t>::min()), first);
    EXPECT_EQ(last.AddMicros(1), last);
    EXPECT_EQ(first.AddSeconds(-1), first);
    // NaN compares false with both limits, so clamping alone would not catch it; the expected
    // result is an unchanged time.
    EXPECT_EQ(mid.AddSeconds(std::nan("")), mid);
}

TEST(DateTimeArithmetic, DifferencesAreSignedAndSpanDates) {
    const DateTime before = At(2024, 3, 1, 23);
    const DateTime after = At(2024, 3, 2, 1);
    // From 23:00 to 01:00 the next day is two hours, although the hour field goes down.
    EXPECT_EQ(after.MicrosSince(before), int64_t{7'200} * 1'000'000);
    EXPECT_EQ(before.MicrosSince(after), int64_t{-7'200} * 1'000'000);
    EXPECT_DOUBLE_EQ(after.SecondsSince(before), 7'200.0);
    EXPECT_DOUBLE_EQ(At(2025, 1, 1, 0, 0, 0, 250'000).SecondsSince(At(2025, 1, 1)), 0.25);
    // The days between the ends are 2,932,896 + 719,162, the day numbers from the table of known
    // dates. Making the first factor 64-bit keeps the product from overflowing int.
    EXPECT_EQ(At(9999, 12, 31).MicrosSince(At(1, 1, 1)), int64_t{3'652'058} * 86'400 * 1'000'000);
}

TEST(DateTimeCompare, OrdersByInstant) {
    EXPECT_LT(At(2025, 12, 31, 23, 59, 59, 999'999), At(2026, 1, 1));
    EXPECT_LT(At(2025, 1, 2), At(2025, 2, 1));
    EXPECT_GT(At(2025, 1, 1, 0, 0, 1), At(2025, 1, 1, 0, 0, 0, 999'999));
    // Equality depends on the instant alone, not on whether it was built from fields or reached by
    // a shift.
    EXPECT_EQ(At(2025, 1, 1, 12), At(2024, 12, 31, 12).AddDays(1));
    EXPECT_NE(At(2025, 1, 1), At(2025, 1, 1, 0, 0, 0, 1));
}

TEST(DateTimeTimeOfDay, CountsWholeSecondsSinceMidnight) {
    EXPECT_EQ(At(2025, 1, 1).TimeOfDaySeconds(), 0);
    EXPECT_EQ(At(2025, 1, 1, 13, 5, 9, 42'000).TimeOfDaySeconds(), 13 * 3600 + 5 * 60 + 9);
    EXPECT_EQ(At(2025, 1, 1, 23, 59, 59, 999'999).TimeOfDaySeconds(), 86'399);
    // Before 1970 the seconds still count up from midnight; a plain remainder of the negative time
    // would give 3,600 - 86,400 = -82,800.
    EXPECT_EQ(At(1969, 12, 31, 1, 0, 0).TimeOfDaySeconds(), 3'600);
}

TEST(DateTimeParse, TimeOfDay) {
    struct Good {
        const char* text;
        int seconds;
    };
    for (const Good& c : {Good{"00:00:00", 0}, Good{"07:05:09", 25'509}, Good{"12:00:00", 43'200},
                          Good{"23:59:59", 86'399}}) {
        // Compares an optional with a number, so a refused text counts as unequal and fails here
        // without being dereferenced.
        EXPECT_EQ(DateTime::ParseTimeOfDay(c.text), c.seconds) << c.text;
    }
    // Several of these have the right length of eight. The signed ones would pass a number reader
    // that takes a sign, so both places must be digits.
    const char* bad[] = {"24:00:00",  "12:60:00",  "12:00:60", "",         "7:05:09",  "07-05-09",
                         "07:05:09 ", " 07:05:09", "ab:cd:ef", "+1:00:00", "-1:00:00", "123:00:00",
                         "07:05:099", "07:05",     "07:05:0a", "07.05.09", "99:99:99"};
    for (const char* text : bad)
        EXPECT_FALSE(DateTime::ParseTimeOfDay(text).has_value()) << '"' << text << '"';
    // The octal escape ends after three digits, so the text is 07:05, a zero character, 9 and the
    // literal's own terminator. That makes eight characters, with the zero where the second colon
    // belongs.
    EXPECT_FALSE(DateTime::ParseTimeOfDay(std::string("07:05\0009", 8)).has_value());
}

TEST(DateTimeParse, Date) {
    struct Good {
        const char* text;
        DateTime date;
    };
    for (const Good& c : {Good{"28-02-2024", At(2024, 2, 28)}, Good{"29-02-2024", At(2024, 2, 29)},
                          Good{"01-01-0001", At(1, 1, 1)}, Good{"31-12-9999", At(9999, 12, 31)}}) {
        EXPECT_EQ(DateTime::ParseDate(c.text), c.date) << c.text;
    }
    // The year-first text has ten characters like a valid date, but its hyphens are in the wrong
    // places.
    const char* bad[] = {"31-02-2025",  "29-02-2025", "29-02-1900", "00-01-2025",  "01-00-2025", "01-13-2025",
                         "32-01-2025",  "01-01-0000", "2025-01-01", "01/01/2025",  "1-1-2025",   "01-01-25",
                         "01-01-20255", "",           "aa-bb-cccc", "01-01-2025 ", "-1-01-2025"};
    for (const char* text : bad) EXPECT_FALSE(DateTime::ParseDate(text).has_value()) << '"' << text << '"';
}

TEST(DateTimeParse, ScriptClockLine) {
    EXPECT_EQ(DateTime::ParseDateTime("2025-03-01 09:15:02"), At(2025, 3, 1, 9, 15, 2));
    EXPECT_EQ(DateTime::ParseDateTime("2024-02-29 23:59:59"), At(2024, 2, 29, 23, 59, 59));
    // This format puts the year first, the reverse of ParseDate, so a day-first line is refused,
    // as are a T separator and fractions of a second.
    const char* bad[] = {"2025-03-01T09:15:02", "2025-03-01  09:15:02",
                         "2025-02-30 00:00:00", "2025-03-01 24:00:00",
                         "2025-03-01",          "99999-03-01 09:15:02",
                         "2025-3-01 09:15:02",  "01-03-2025 09:15:02",
                         "2025-03-01 09:15",    "",
                         "0000-01-01 00:00:00", "2025-03-01 09:15:02.5"};
    for (const char* text : bad)
        EXPECT_FALSE(DateTime::ParseDateTime(text).has_value()) << '"' << text << '"';
}

// Every day and month pair from 00 to 39 in one leap and one common year: a text is accepted exactly
// when it names a real date, and the parsed date has the fields the text says.
TEST(DateTimeParse, DateAcceptsExactlyTheRealDates) {
    for (int year : {2024, 2025}) {
        for (int month = 0; month < 40; ++month) {
            for (int day = 0; day < 40; ++day) {
                char text[16];
                std::snprintf(text, sizeof text, "%02d-%02d-%04d", day, month, year);
                const auto parsed = DateTime::ParseDate(text);
                // The month is checked first because && stops there, which keeps 0 and 13 to 39
                // away from the array lookup.
                const bool real =
                    month >= 1 && month <= 12 && day >= 1 && day <= ReferenceDaysInMonth(year, month);
                ASSERT_EQ(parsed.has_value(), real) << text;
                if (parsed) ExpectFields(*parsed, {year, month, day, 0, 0, 0, 0});
            }
        }
    }
}

}  // namespace
}  // namespace engine
