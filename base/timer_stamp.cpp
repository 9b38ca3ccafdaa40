/*
 * Keeps a moment in two settings strings and turns them back into elapsed seconds. SecondsSince
 * checks the time first, then the date, and subtracts full dates only when both can be read. Store
 * writes the pair and Delete removes it; neither calls Settings::Save.
 */
#include "base/timer_stamp.h"

#include <cmath>

#include "core/time_manager.h"
#include "platform/date_time.h"
#include "platform/device_clock.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/text_format.h"

namespace drillmoor {

using namespace engine;

TimerStamp TimerStamp::Dated(std::string timeKey) {
    // Built before the next line moves timeKey away.
    std::string dateKey = timeKey + " Date";
    return {std::move(timeKey), std::move(dateKey)};
}

std::optional<int64_t> TimerStamp::SecondsSince() const {
    if (!Settings::HasKey(timeKey)) return std::nullopt;
    const std::string time = Settings::GetString(timeKey);
    const std::optional<int> secondsOfDay = DateTime::ParseTimeOfDay(time);
    if (!secondsOfDay) {
        Log::Error("Base: the time saved under \"" + timeKey + "\" cannot be read (\"" + time +
                   "\"); it counts as never stamped");
        return std::nullopt;
    }
    const DateTime now = Clock::Now();
    if (!Settings::HasKey(dateKey))
        return static_cast<int64_t>(TimeManager::GetTimeDifference(time, Format::TimeOfDay(now)));
    const std::string date = Settings::GetString(dateKey);
    const std::optional<DateTime> day = DateTime::ParseDate(date);
    if (!day) {
        Log::Error("Base: the date saved under \"" + dateKey + "\" cannot be read (\"" + date +
                   "\"); it counts as never stamped");
        return std::nullopt;
    }
    // A stamp of 23:59:50 read at 00:00:10 the next day gives 20.
    const double elapsed = now.SecondsSince(day->AddSeconds(*secondsOfDay));
    // A const read that may still write: a stamp in the future is replaced, so later calls count
    // up from 0.
    if (elapsed < 0) {
        Store();
        return 0;
    }
    return static_cast<int64_t>(std::floor(elapsed));
}

void TimerStamp::Store(int64_t secondsAgo) const {
    // Both strings come from one shifted moment: 60 seconds before 00:00:30 is 23:59:30 under the
    // previous day's date.
    const DateTime at = Clock::Now().AddSeconds(-static_cast<double>(secondsAgo));
    Settings::SetString(timeKey, Format::TimeOfDay(at));
    Settings::SetString(dateKey, Format::Date(at));
}

void TimerStamp::Delete() const {
    Settings::DeleteKey(timeKey);
    Settings::DeleteKey(dateKey);
}

}  // namespace drillmoor
