/*
 * Keeps a calendar date and time as one signed count of microseconds since 01-01-1970 and converts
 * it to and from calendar fields with integer arithmetic. Make checks the fields and is the way in
 * for the parsers and the machine clock. The getters go back through DayNumber and MicrosOfDay,
 * which split the count into a day and a non-negative remainder. The shifts work on the count
 * itself and meet in AddMicros, which holds the result within years 1 to 9999.
 */
#include "platform/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

constexpr int64_t kMicrosPerSecond = 1'000'000;
constexpr int64_t kMicrosPerDay = 86'400 * kMicrosPerSecond;

struct CivilDate {
    int64_t year;
    int month;
    int day;
};

// Days since 01-01-1970 of a proleptic Gregorian date. Years are counted from March so that the
// leap day is the last day of its year; eras of 400 years repeat exactly.
constexpr int64_t DaysFromCivil(int64_t year, int month, int day) {
    // January and February count as months 10 and 11 of the previous March-based year, so
    // 01-01-1970 is worked out in year 1969.
    year -= month <= 2;
    // Division truncates towards zero, so negative years are moved down by 399 first to land in
    // the right era: year -1 gives -400 / 400 = -1.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // (153 * m + 2) / 5 gives the days before month m counted from March: 0, 31, 61, 92 and so on,
    // 306 for January.
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146'097 + dayOfEra - 719'468;
}

// The inverse of DaysFromCivil.
constexpr CivilDate CivilFromDays(int64_t days) {
    days += 719'468;
    const int64_t era = (days >= 0 ? days : days - 146'096) / 146'097;
    const int64_t dayOfEra = days - era * 146'097;
    // The divisions take out the leap days gathered so far, so that dividing by 365 gives the
    // year. On the last day of an era, 146096 - 100 + 4 - 1 = 145999, which gives year 399 and not
    // 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1'460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Turns the day of the March-based year back into a month: day 306 gives 1532 / 153 = 10,
    // January; day 305 gives 1527 / 153 = 9, December.
    const int64_t marchMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * marchMonth + 2) / 5 + 1);
    const int month = static_cast<int>(marchMonth < 10 ? marchMonth + 3 : marchMonth - 9);
    return {yearOfEra + era * 400 + (month <= 2), month, day};
}

constexpr int64_t kMinMicros = DaysFromCivil(1, 1, 1) * kMicrosPerDay;
constexpr int64_t kMaxMicros = DaysFromCivil(10'000, 1, 1) * kMicrosPerDay - 1;
constexpr int64_t kSpanDays = (kMaxMicros - kMinMicros) / kMicrosPerDay + 1;

constexpr int64_t FloorDiv(int64_t value, int64_t divisor) {
    const int64_t quotient = value / divisor;
    // C++ division rounds towards zero, so a negative value with a remainder gets a quotient one
    // too high: -1 over a day gives 0, corrected to -1. Needs a positive divisor.
    return quotient * divisor > value ? quotient - 1 : quotient;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kLengths[month - 1];
}

// `shape` marks each digit position with '9'; every other character must appear as it is.
bool HasShape(std::string_view text, std::string_view shape) {
    if (text.size() != shape.size()) return false;
    for (size_t i = 0; i < shape.size(); ++i) {
        const bool isDigit = text[i] >= '0' && text[i] <= '9';
        if (shape[i] == '9' ? !isDigit : text[i] != shape[i]) return false;
    }
    return true;
}

// The digits at [pos, pos + count) of text already checked by HasShape.
int Digits(std::string_view text, size_t pos, size_t count) {
    int value = 0;
    for (size_t i = pos; i < pos + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

}  // namespace

std::optional<DateTime> DateTime::Make(int year, int month, int day, int hour, int minute, int second,
                                       int microsecond) {
    if (year < 1 || year > 9'999 || month < 1 || month > 12) return std::nullopt;
    // Comes after the month check because DaysInMonth indexes its table with month - 1.
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (microsecond < 0 || microsecond >= kMicrosPerSecond) return std::nullopt;
    const int64_t secondOfDay = (int64_t{hour} * 60 + minute) * 60 + second;
    return DateTime(DaysFromCivil(year, month, day) * kMicrosPerDay + secondOfDay * kMicrosPerSecond +
                    microsecond);
}

std::optional<int> DateTime::ParseTimeOfDay(std::string_view text) {
    if (!HasShape(text, "99:99:99")) return std::nullopt;
    const auto time = Make(1970, 1, 1, Digits(text, 0, 2), Digits(text, 3, 2), Digits(text, 6, 2));
    if (!time) return std::nullopt;
    return time->TimeOfDaySeconds();
}

std::optional<DateTime> DateTime::ParseDate(std::string_view text) {
    if (!HasShape(text, "99-99-9999")) return std::nullopt;
    return Make(Digits(text, 6, 4), Digits(text, 3, 2), Digits(text, 0, 2));
}

std::optional<DateTime> DateTime::ParseDateTime(std::string_view text) {
    if (!HasShape(text, "9999-99-99 99:99:99")) return std::nullopt;
    return Make(Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2), Digits(text, 11, 2),
                Digits(text, 14, 2), Digits(text, 17, 2));
}

DateTime DateTime::MachineLocalNow() {
    const auto now = std::chrono::system_clock::now();
    // Floor, not a truncating cast, keeps the microsecond part non-negative for a clock set before
    // 1970.
    const auto wholeSeconds = std::chrono::floor<std::chrono::seconds>(now);
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now - wholeSeconds).count();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(wholeSeconds);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return DateTime();
    // A leap second shows as :60; the calendar here has no room for it.
    return Make(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                std::min(local.tm_sec, 59), static_cast<int>(micros))
        .value_or(DateTime());
}

int DateTime::Year() const {
    return static_cast<int>(CivilFromDays(DayNumber()).year);
}
int DateTime::Month() const {
    return CivilFromDays(DayNumber()).month;
}
int DateTime::Day() const {
    return CivilFromDays(DayNumber()).day;
}
int DateTime::Hour() const {
    return TimeOfDaySeconds() / 3'600;
}
int DateTime::Minute() const {
    return TimeOfDaySeconds() / 60 % 60;
}
int DateTime::Second() const {
    return TimeOfDaySeconds() % 60;
}
int DateTime::Microsecond() const {
    return static_cast<int>(MicrosOfDay() % kMicrosPerSecond);
}

int64_t DateTime::DayNumber() const {
    return FloorDiv(micros_, kMicrosPerDay);
}

Weekday DateTime::DayOfWeek() const {
    // Day 0 was a Thursday.
    const int64_t sinceSunday = DayNumber() + 4;
    // The floored remainder stays within 0 to 6 before 1970 too: day -5 gives -1, then -1 + 7 = 6,
    // Saturday.
    return static_cast<Weekday>(sinceSunday - FloorDiv(sinceSunday, 7) * 7);
}

int DateTime::TimeOfDaySeconds() const {
    return static_cast<int>(MicrosOfDay() / kMicrosPerSecond);
}

int64_t DateTime::MicrosOfDay() const {
    return micros_ - DayNumber() * kMicrosPerDay;
}

DateTime DateTime::AddSeconds(double seconds) const {
    if (std::isnan(seconds)) return *this;
    // Anything beyond the whole calendar's span saturates anyway; clamping first keeps llround defined.
    const double limit = static_cast<double>(kMaxMicros - kMinMicros);
    return AddMicros(std::llround(std::clamp(seconds * 1e6, -limit, limit)));
}

DateTime DateTime::AddMicros(int64_t micros) const {
    // Compares against the room left instead of adding first, since micros_ + micros could
    // overflow for a huge shift.
    if (micros >= 0) return DateTime(micros > kMaxMicros - micros_ ? kMaxMicros : micros_ + micros);
    return DateTime(micros < kMinMicros - micros_ ? kMinMicros : micros_ + micros);
}

DateTime DateTime::AddDays(int64_t days) const {
    // Clamped before the multiplication, which would overflow for a very large day count; the
    // bounded shift still reaches either end, where AddMicros saturates.
    return AddMicros(std::clamp(days, -kSpanDays, kSpanDays) * kMicrosPerDay);
}

double DateTime::SecondsSince(const DateTime& earlier) const {
    return static_cast<double>(MicrosSince(earlier)) / kMicrosPerSecond;
}

}  // namespace engine
