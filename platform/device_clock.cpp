/*
 * Stores one pair of clock time and game time and works out each reading from it, so nothing
 * ticks.
 */
#include "platform/device_clock.h"

namespace engine {

DeviceClock::DeviceClock() : setTime_(DateTime::MachineLocalNow()) {}

void DeviceClock::Set(DateTime now, int64_t atUnscaledMicros) {
    setTime_ = now;
    setAtMicros_ = atUnscaledMicros;
}

DateTime DeviceClock::Now(int64_t unscaledMicros) const {
    return setTime_.AddMicros(unscaledMicros - setAtMicros_);
}

}  // namespace engine
