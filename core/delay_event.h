#pragma once
// One step of a timed sequence that a scene binds: wait delayTime seconds, then fire the calls. Components
// hold ordered arrays of them and play an array as one sequence, each delay counted from the step before.

#include <vector>

#include "core/drillmoor.h"
#include "platform/event.h"

namespace drillmoor {

struct DelayEvent {
    float delayTime = 0;
    EventList DelayEvents;
};

// Plays a list as one sequence on scaled time: waits each entry's delay, counted from the entry before, then
// fires it. A delay of 0 fires at once rather than a frame late, so a list's timings add up exactly. The list
// is copied, so a scene that rebinds it meanwhile does not change a walk under way.
Routine PlayDelayEvents(std::vector<DelayEvent> events);

}  // namespace drillmoor
