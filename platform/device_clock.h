#pragma once
// The device's local clock as the game sees it: a local date and time that advances with the game's
// unscaled time, so a run (and a test) that sets it sees the same dates and times every time.

#include <cstdint>

#include "platform/date_time.h"

namespace engine {

class DeviceClock {
  public:
    // Starts at this machine's local time at unscaled game time 0.
    DeviceClock();

    // From now on the clock shows `now` at unscaled game time `atUnscaledMicros`.
    void Set(DateTime now, int64_t atUnscaledMicros);
    // The time shown at unscaled game time `unscaledMicros`; earlier game times give earlier clock times.
    DateTime Now(int64_t unscaledMicros) const;

  private:
    DateTime setTime_;
    int64_t setAtMicros_ = 0;
};

// The current runtime's device clock, as the game reads it.
namespace Clock {
DateTime Now();
// Moves the clock (tests, and the script's `clock` line); it goes on advancing with game time from there.
void Set(DateTime now);
}  // namespace Clock

}  // namespace engine
