/*
 * Writes each value into a small stack buffer and returns it as a string. Numbers go through
 * std::to_chars, which ignores the locale, so the decimal point stays a point on any system. It
 * adds no terminating zero, which is why those strings are built up to the end pointer it returns.
 * Dates and times go through snprintf with zero-padded fields.
 */
#include "platform/text_format.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace engine::Format {
namespace {

constexpr int kMaxDecimals = 64;
// The integer part of a double has at most 309 digits; add sign and point.
constexpr int kMaxFixedIntegerChars = 311;

}  // namespace

std::string Bool(bool value) {
    return value ? "True" : "False";
}

std::string Float(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string Fixed(double value, int decimals) {
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    // Holds the longest case, the lowest double with 64 decimals, so the result needs no error
    // check.
    char buffer[kMaxFixedIntegerChars + kMaxDecimals];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

std::string Int(long long value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string TimeOfDay(const DateTime& time) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", time.Hour(), time.Minute(), time.Second());
    return buffer;
}

std::string Date(const DateTime& time) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d", time.Day(), time.Month(), time.Year());
    return buffer;
}

std::string ClockTime12(const DateTime& time) {
    const int hour = time.Hour();
    // Hours 0 and 12 both leave a remainder of 0; 15 leaves 3.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d.%03d %s", hour12, time.Minute(), time.Second(),
                  time.Microsecond() / 1'000, hour < 12 ? "AM" : "PM");
    return buffer;
}

}  // namespace engine::Format
