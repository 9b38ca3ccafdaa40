// Dates and times from outside (saved keys, script lines): the parsers accept only what they can give back
// as written, and the calendar's arithmetic stays defined for any shift.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/date_time.h"
#include "platform/text_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using engine::DateTime;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto date = DateTime::ParseDate(text); date && engine::Format::Date(*date) != text)
        __builtin_trap();
    if (const auto seconds = DateTime::ParseTimeOfDay(text)) {
        const auto time = DateTime::Make(1970, 1, 1, *seconds / 3600, *seconds / 60 % 60, *seconds % 60);
        if (!time || engine::Format::TimeOfDay(*time) != text) __builtin_trap();
    }
    if (const auto when = DateTime::ParseDateTime(text)) {
        // "YYYY-MM-DD HH:MM:SS" against "DD-MM-YYYY" and "HH:MM:SS".
        const std::string date = std::string(text.substr(8, 2)) + "-" + std::string(text.substr(5, 2)) + "-" +
                                 std::string(text.substr(0, 4));
        if (engine::Format::Date(*when) != date || engine::Format::TimeOfDay(*when) != text.substr(11))
            __builtin_trap();
    }
    // The first bytes as a shift in seconds and in days, applied to a date anywhere in the calendar.
    double seconds = 0;
    int64_t days = 0;
    if (size >= sizeof seconds + sizeof days) {
        std::memcpy(&seconds, data, sizeof seconds);
        std::memcpy(&days, data + sizeof seconds, sizeof days);
        const DateTime start = DateTime::Make(1 + static_cast<int>(days & 0x1fff) % 9999, 1, 1).value();
        const DateTime shifted = start.AddSeconds(seconds).AddDays(days);
        if (shifted.Year() < 1 || shifted.Year() > 9999) __builtin_trap();
        (void)shifted.DayOfWeek();
        (void)shifted.SecondsSince(start);
    }
    return 0;
}
