#pragma once
// The one clock of every base timer: when something started, stored as a time of day and a date, and how
// many seconds have passed since. A stamp the clock has not reached yet (the clock was set back) counts as
// just made and is moved to now, so nothing finishes early and no wait grows longer than it is.

#include <cstdint>
#include <optional>
#include <string>

namespace drillmoor {

struct TimerStamp {
    std::string timeKey;  // "HH:mm:ss"
    std::string dateKey;  // "dd-MM-yyyy"

    // A stamp whose date sits beside its time, under the time key + " Date".
    static TimerStamp Dated(std::string timeKey);

    // Whole seconds since the stamp; empty when there is none, or it cannot be read (logged). A stamp with a
    // time and no date (saved before dates were kept) counts by the time of day alone, as it always did:
    // a time later in the day than now is a day's wrap away, which reads as long past.
    std::optional<int64_t> SecondsSince() const;
    // Stamps now, or `secondsAgo` before now.
    void Store(int64_t secondsAgo = 0) const;
    void Delete() const;
};

}  // namespace drillmoor
