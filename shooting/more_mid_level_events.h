#pragma once
// One of a gun's further mid-level lists: a timed sequence played when a counter reaches its value.

#include <vector>

#include "core/delay_event.h"

namespace drillmoor {

struct MoreMidLevelEvents {
    bool called = false;         // a flamethrower list that has been played
    int callAfterEmemyDied = 0;  // the counter value at which it plays
    std::vector<DelayEvent> midLevelEvents;
};

}  // namespace drillmoor
