#pragma once
// A local calendar date and time, with no time zone: what the device's clock shows.
// Proleptic Gregorian calendar, years 1 to 9999, microsecond resolution.

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
  public:
    // 01-01-1970 00:00:00, the day whose DayNumber() is 0.
    DateTime() = default;

    // Empty when any field is out of range (month 1-12, a day that exists in that month, hour 0-23,
    // minute and second 0-59, microsecond 0-999999, year 1-9999).
    static std::optional<DateTime> Make(int year, int month, int day, int hour = 0, int minute = 0,
                                        int second = 0, int microsecond = 0);

    // "HH:mm:ss", two digits each, 00:00:00 to 23:59:59 -> seconds since midnight.
    static std::optional<int> ParseTimeOfDay(std::string_view text);
    // "dd-MM-yyyy" -> that date at midnight.
    static std::optional<DateTime> ParseDate(std::string_view text);
    // "YYYY-MM-DD HH:MM:SS", one blank between date and time.
    static std::optional<DateTime> ParseDateTime(std::string_view text);

    // The real local time of this machine. The only place the platform reads the wall clock.
    static DateTime MachineLocalNow();

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Microsecond() const;

    // Days since 01-01-1970 (negative before it).
    int64_t DayNumber() const;
    Weekday DayOfWeek() const;
    // Whole seconds since midnight, 0 to 86399.
    int TimeOfDaySeconds() const;

    // The shifts saturate at 01-01-0001 00:00:00 and 31-12-9999 23:59:59.999999.
    // Seconds are rounded to the nearest microsecond; NaN shifts nothing.
    DateTime AddSeconds(double seconds) const;
    DateTime AddMicros(int64_t micros) const;
    DateTime AddDays(int64_t days) const;

    // this - earlier; negative when `earlier` is in fact later.
    int64_t MicrosSince(const DateTime& earlier) const { return micros_ - earlier.micros_; }
    double SecondsSince(const DateTime& earlier) const;

    auto operator<=>(const DateTime&) const = default;

  private:
    explicit DateTime(int64_t micros) : micros_(micros) {}

    int64_t MicrosOfDay() const;

    int64_t micros_ = 0;  // since 01-01-1970 00:00:00 local
};

}  // namespace engine
