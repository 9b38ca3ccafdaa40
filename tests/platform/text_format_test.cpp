/*
 * Checks the exact texts that the number and time formatters write, mostly through tables of
 * values and expected strings. Floats take the shortest form that still reads back as the same
 * float, fixed decimals round the exact binary value, and times are cut, not rounded, to the
 * digits shown. Two tests make a round trip instead: one reads floats back with from_chars, the
 * other parses dates and times that were written as text.
 */
#include "platform/text_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace engine {
namespace {

// The clock parts come first and the date defaults to 1 March 2025, which is the "01-03-2025" in
// the table below. Parts that make no valid time record a failure and give a default DateTime, so
// the calling test goes on without reading an empty optional.
DateTime At(int hour, int minute, int second, int micro = 0, int year = 2025, int month = 3, int day = 1) {
    const auto time = DateTime::Make(year, month, day, hour, minute, second, micro);
    EXPECT_TRUE(time.has_value());
    return time.value_or(DateTime());
}

TEST(FormatBool, WritesCapitalisedWords) {
    EXPECT_EQ(Format::Bool(true), "True");
    EXPECT_EQ(Format::Bool(false), "False");
}

TEST(FormatFloat, WritesTheShortestForm) {
    struct Case {
        float value;
        const char* text;
    };
    // A third needs eight digits, because 0.3333333 would read back as the neighbouring float.
    // Plain or exponent notation depends on length: 16777216 is shorter written out, 1e+20 is not.
    const Case cases[] = {
        {0.1f, "0.1"},
        {3.0f, "3"},
        {2.5f, "2.5"},
        {-0.5f, "-0.5"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {1.0f / 3.0f, "0.33333334"},
        {std::nextafter(1.0f, 2.0f), "1.0000001"},
        {123456.79f, "123456.79"},
        {16777216.0f, "16777216"},
        {1e20f, "1e+20"},
        {FLT_MAX, "3.4028235e+38"},
        {FLT_MIN, "1.1754944e-38"},
        {std::numeric_limits<float>::infinity(), "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format::Float(c.value), c.text) << c.text;
    EXPECT_EQ(Format::Float(std::numeric_limits<float>::quiet_NaN()), "nan");
}

// A spread of bit patterns over every exponent: each text must read back as the very same float.
TEST(FormatFloat, ReadsBackToTheSameFloat) {
    // The bits run from the smallest subnormal up to, but not including, 0x7f800000, which is
    // infinity. The step is 1,000,003 and one exponent spans 8,388,608 patterns, so each exponent
    // is sampled at least eight times.
    for (uint32_t bits = 1; bits < 0x7f800000u; bits += 0x000f4243u) {
        for (const float value : {std::bit_cast<float>(bits), -std::bit_cast<float>(bits)}) {
            const std::string text = Format::Float(value);
            float back = 0.0f;
            const auto result = std::from_chars(text.data(), text.data() + text.size(), back);
            ASSERT_EQ(result.ec, std::errc()) << text;
            // The parse must use up the whole text; from_chars would otherwise report success
            // after reading just a valid beginning.
            ASSERT_EQ(result.ptr, text.data() + text.size()) << text;
            ASSERT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(value)) << text;
        }
    }
}

TEST(FormatFixed, RoundsTheExactBinaryValue) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // Of the exact ties, 0.375 goes up to 0.38 and 2.5 down to 2. The sign survives rounding to
    // zero, so -0.5 gives "-0", and a negative number of decimals acts as zero.
    const Case cases[] = {
        {2.675, 2, "2.67"},  // 2.67499999...
        {1.005, 2, "1.00"},  // 1.00499999...
        {0.125, 2, "0.12"},  // an exact tie goes to even
        {0.375, 2, "0.38"},
        {2.5, 0, "2"},
        {3.5, 0, "4"},
        {-0.5, 0, "-0"},
        {-1.25, 1, "-1.2"},
        {1234.5678, 1, "1234.6"},
        {5.0, 3, "5.000"},
        {0.1, 20, "0.10000000000000000555"},
        {1e22, 0, "10000000000000000000000"},
        {2.5, -3, "2"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format::Fixed(c.value, c.decimals), c.text) << c.text;
}

TEST(FormatFixed, LongestTextsFit) {
    // The request for 1000 decimals is capped at 64, here the 5 and 63 zeros.
    EXPECT_EQ(Format::Fixed(0.5, 1000), "0.5" + std::string(63, '0'));
    const std::string huge = Format::Fixed(-DBL_MAX, 64);
    // A sign, the 309 integer digits of DBL_MAX, the point and 64 decimals make 375 characters,
    // with nothing cut off.
    EXPECT_EQ(huge.size(), 1 + 309 + 1 + 64u);
    EXPECT_EQ(huge.substr(0, 8), "-1797693");
}

TEST(FormatInt, WritesDecimal) {
    EXPECT_EQ(Format::Int(0), "0");
    EXPECT_EQ(Format::Int(-42), "-42");
    EXPECT_EQ(Format::Int(1'000'000), "1000000");
    EXPECT_EQ(Format::Int(LLONG_MAX), "9223372036854775807");
    // LLONG_MIN has no positive counterpart in its type, so code that negated the value before
    // writing its digits would overflow here.
    EXPECT_EQ(Format::Int(LLONG_MIN), "-9223372036854775808");
}

TEST(FormatTime, TimeOfDayDateAndTwelveHourClock) {
    struct Case {
        DateTime time;
        const char* timeOfDay;
        const char* date;
        const char* clock12;
    };
    // Microseconds are cut to milliseconds: 999'999 stays .999 instead of carrying into the next
    // second, and 117'900 gives .117. Hours 0 and 12 are both written as 12 and differ only in AM
    // and PM. The year is padded to four digits.
    const Case cases[] = {
        {At(0, 0, 0), "00:00:00", "01-03-2025", "12:00:00.000 AM"},
        {At(0, 30, 5, 7'000), "00:30:05", "01-03-2025", "12:30:05.007 AM"},
        {At(7, 5, 9), "07:05:09", "01-03-2025", "07:05:09.000 AM"},
        {At(11, 59, 59, 999'999), "11:59:59", "01-03-2025", "11:59:59.999 AM"},
        {At(12, 0, 0), "12:00:00", "01-03-2025", "12:00:00.000 PM"},
        {At(13, 5, 9, 42'000), "13:05:09", "01-03-2025", "01:05:09.042 PM"},
        {At(23, 59, 59, 999'000), "23:59:59", "01-03-2025", "11:59:59.999 PM"},
        {At(9, 15, 2, 117'900, 2024, 12, 31), "09:15:02", "31-12-2024", "09:15:02.117 AM"},
        {At(18, 0, 0, 0, 7, 2, 9), "18:00:00", "09-02-0007", "06:00:00.000 PM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock12);
        EXPECT_EQ(Format::TimeOfDay(c.time), c.timeOfDay);
        EXPECT_EQ(Format::Date(c.time), c.date);
        EXPECT_EQ(Format::ClockTime12(c.time), c.clock12);
    }
}

// What the game stores it must be able to read again.
TEST(FormatTime, StoredTextsParseBack) {
    const DateTime start = At(22, 47, 13, 500'000, 2023, 12, 30);
    for (int step = 0; step < 200; ++step) {
        // Each step is a little over 65 minutes, so 200 of them cover about nine days and cross
        // midnights and the end of the year.
        const DateTime time = start.AddSeconds(step * 3'917.25);
        // The times carry quarter-second fractions that the text leaves out, so the two sides
        // agree only if TimeOfDaySeconds leaves them out as well.
        ASSERT_EQ(DateTime::ParseTimeOfDay(Format::TimeOfDay(time)), time.TimeOfDaySeconds());
        // The expected value is made from the date parts alone, because the text holds no clock
        // time.
        ASSERT_EQ(DateTime::ParseDate(Format::Date(time)),
                  DateTime::Make(time.Year(), time.Month(), time.Day()));
    }
}

}  // namespace
}  // namespace engine
