#pragma once
// Numbers, flags, dates and times written as the game writes them in texts, saved keys and logs.

#include <string>

#include "platform/date_time.h"

namespace engine::Format {

// "True" / "False"
std::string Bool(bool value);
// The shortest text that reads back as the same float: 0.1f -> "0.1", 3.0f -> "3", 1e20f -> "1e+20";
// "inf", "-inf" and "nan" for the rest.
std::string Float(float value);
// `decimals` digits after the point, from the exact binary value rounded like printf's %.Nf
// (2.675 -> "2.67" with 2 decimals). Decimals are clamped to 0..64.
std::string Fixed(double value, int decimals);
// Decimal, with a leading '-' for negatives.
std::string Int(long long value);

// "HH:mm:ss", 24-hour clock.
std::string TimeOfDay(const DateTime& time);
// "dd-MM-yyyy"
std::string Date(const DateTime& time);
// "hh:mm:ss.fff tt": 12-hour clock 01-12 (00:xx is 12 AM, 12:xx is 12 PM), milliseconds cut, not rounded.
std::string ClockTime12(const DateTime& time);

}  // namespace engine::Format
