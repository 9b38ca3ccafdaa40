#pragma once
// The game's clock: times of day and dates as the saves hold them, and the differences between them.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/drillmoor.h"

namespace drillmoor {

class TimeManager {
  public:
    TimeManager() = delete;

    // "HH:mm:ss" of the device's local clock.
    static std::string GetDeviceTime();
    // "dd-MM-yyyy" of the device's local clock.
    static std::string GetDeviceDate();

    // Seconds from one time of day to another, modulo 2^32: a `second` earlier in the day than `first`
    // wraps to a huge value, which every "more than n seconds" test counts as passed.
    static uint32_t GetTimeDifference(std::string_view first, std::string_view second);
    // Seconds from a time on one date to a time on another, modulo 2^32.
    static uint32_t GetTimeDifferenceInSecs(std::string_view firstTime, std::string_view secondTime,
                                            std::string_view firstDate, std::string_view secondDate);
    // Days from one date to another by the game's own day count, modulo 2^32.
    static uint32_t GetDateDifference(std::string_view firstDate, std::string_view secondDate);

    // Calendar days from the last claimed daily reward's date to today's; 0 when none was claimed, and below
    // 0 when the device's clock is set to a day before that claim.
    static int64_t GetNoOfDaysformLastDailyReward();
    static void SetDailyRewardClaimedDate();

    // Asks for the notification permission while it is missing; at the first start of the game also
    // stores "First_Open_Time" and schedules the four reminder notifications.
    static void SetAppStartTimeAndNotification();
};

}  // namespace drillmoor
