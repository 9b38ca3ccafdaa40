/*
 * Turns the device clock into the text that saves hold, and turns pairs of such texts back into
 * seconds or days. Times go through SecondsOfDay and dates through DayNumber, both built on
 * ReadFields, and the differences are subtractions of the two results. The daily reward date and
 * the first start are kept in the settings in the same formats.
 */
#include "core/time_manager.h"

#include "platform/date_time.h"
#include "platform/device_clock.h"
#include "platform/log.h"
#include "platform/notifications.h"
#include "platform/settings.h"
#include "platform/text_format.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace drillmoor {

namespace {

constexpr std::string_view kFirstOpenTimeKey = "First_Open_Time";
constexpr std::string_view kLastDailyRewardDateKey = "Last_Daily_Reward_Date";
constexpr std::string_view kNotificationPermission = "android.permission.POST_NOTIFICATIONS";
constexpr uint32_t kSecondsPerDay = 86'400;

struct Reminder {
    std::string_view channelId;
    int hours;
    std::string_view title;
    std::string_view text;
};

constexpr std::array<Reminder, 4> kReminders{{
    {"Drillmoor_ID", 24, "Troops are ready for the battle!!!",
     "Your Army is waiting for your command to start the battle, play now"},
    {"Drillmoor_ID2", 72, "It's time to become chief commander of the Army",
     "Make your moves to become the president of the country"},
    {"Drillmoor_ID3", 168, "Take a presidential oath", "Make an important decision for your country"},
    {"Drillmoor_ID4", 240, "New tournament unlocked",
     "Win the tournament to become the most powerful country"},
}};

// The first three fields of "a<sep>b<sep>c" as unsigned decimals; any further fields are ignored. Every
// string comes from this class or its constants, so a field that is missing or not a number can only come
// from a damaged save: it reads as 0 and is logged.
std::array<uint32_t, 3> ReadFields(std::string_view text, char separator) {
    std::array<uint32_t, 3> fields{};
    bool readable = true;
    size_t start = 0;
    for (uint32_t& field : fields) {
        // After the last field, start is one past the end of the text: "12:30" has size 5, so the
        // third round finds start at 6, stops, and leaves that field at 0.
        if (start > text.size()) {  // fewer than three fields
            readable = false;
            break;
        }
        // A separator that is not found gives npos, the largest size_t, so the minimum makes the
        // last field run to the end of the text.
        const size_t end = std::min(text.find(separator, start), text.size());
        const char* last = text.data() + end;
        const auto [stop, error] = std::from_chars(text.data() + start, last, field);
        // from_chars stops at the first non-digit without an error, so "12x" is caught only by
        // comparing stop with last. It has already written 12 by then, hence the reset to 0.
        if (error != std::errc() || stop != last) {
            field = 0;
            readable = false;
        }
        start = end + 1;
    }
    if (!readable) Log::Error("TimeManager: cannot read \"" + std::string(text) + "\"");
    return fields;
}

uint32_t SecondsOfDay(std::string_view time) {
    const auto [hours, minutes, seconds] = ReadFields(time, ':');
    // "01:30:15" gives 3600 + 1800 + 15 = 5415. Hours are not limited to 23, which lets "24:00:00"
    // stand for the end of a day, 86400.
    return hours * 3'600u + minutes * 60u + seconds;
}

uint32_t MonthLength(uint32_t month, uint32_t year) {
    constexpr std::array<uint32_t, 12> kLengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && year % 4u == 0) return 29;
    // The month must be 1 to 12, which the loop in DayNumber ensures.
    return kLengths[month - 1];
}

// The game's own day count: agrees with the calendar from 2001 to 2099, and saved dates rely on it.
uint32_t DayNumber(std::string_view date) {
    const auto [day, month, year] = ReadFields(date, '-');
    if (month > 12)
        Log::Error("TimeManager: no month " + std::to_string(month) + " in \"" + std::string(date) + "\"");
    // Only differences between two day numbers mean anything, so the count needs no true starting
    // day. 01-03-2024 gives 1 + 738760 + 505 - 20, then 31 + 29 from the loop, 739306 in all;
    // 28-02-2024 gives 739304, two days less because of the leap day.
    uint32_t number = day + 365u * year + (year - 1u) / 4u - (year - 1u) / 100u;
    for (uint32_t m = 1; m < month && m <= 12; ++m) number += MonthLength(m, year);
    return number;
}

}  // namespace

std::string TimeManager::GetDeviceTime() {
    return Format::TimeOfDay(Clock::Now());
}

std::string TimeManager::GetDeviceDate() {
    return Format::Date(Clock::Now());
}

uint32_t TimeManager::GetTimeDifference(std::string_view first, std::string_view second) {
    return SecondsOfDay(second) - SecondsOfDay(first);
}

uint32_t TimeManager::GetTimeDifferenceInSecs(std::string_view firstTime, std::string_view secondTime,
                                              std::string_view firstDate, std::string_view secondDate) {
    const uint32_t days = GetDateDifference(firstDate, secondDate);
    if (days == 0) return GetTimeDifference(firstTime, secondTime);
    // The rest of the first day plus the part of the last day covers one day's worth of the date
    // difference, so one day is taken off again. From 23:00:00 to 01:00:00 on the next date this
    // is 3600 + 3600 + 86400 - 86400 = 7200.
    return GetTimeDifference(firstTime, "24:00:00") + GetTimeDifference("00:00:00", secondTime) +
           days * kSecondsPerDay - kSecondsPerDay;
}

uint32_t TimeManager::GetDateDifference(std::string_view firstDate, std::string_view secondDate) {
    return DayNumber(secondDate) - DayNumber(firstDate);
}

int64_t TimeManager::GetNoOfDaysformLastDailyReward() {
    if (!Settings::HasKey(kLastDailyRewardDateKey)) return 0;
    // Signed: a clock set back must not read as a claim very long ago.
    return static_cast<int64_t>(DayNumber(GetDeviceDate())) -
           static_cast<int64_t>(DayNumber(Settings::GetString(kLastDailyRewardDateKey)));
}

void TimeManager::SetDailyRewardClaimedDate() {
    Settings::SetString(kLastDailyRewardDateKey, GetDeviceDate());
}

void TimeManager::SetAppStartTimeAndNotification() {
    if (!LocalNotifications::HasPermission(kNotificationPermission))
        LocalNotifications::RequestPermission(kNotificationPermission, {});
    // The stored key also marks the reminders as scheduled, so later starts stop here and do not
    // schedule them a second time.
    if (Settings::HasKey(kFirstOpenTimeKey)) return;
    Settings::SetString(kFirstOpenTimeKey, GetDeviceTime());

    const DateTime now = Clock::Now();
    for (const Reminder& reminder : kReminders) {
        // Android does not show a notification whose channel does not exist, so the channel is
        // registered before the reminder that names it.
        LocalNotifications::RegisterChannel({std::string(reminder.channelId), "Drillmoor_Notifications",
                                             "New Drillmoor notifications", NotificationImportance::High});
        LocalNotifications::Schedule({std::string(reminder.channelId), std::string(reminder.title),
                                      std::string(reminder.text), "drillmoor_small_icon",
                                      now.AddSeconds(reminder.hours * 3'600.0)});
    }
}

}  // namespace drillmoor
