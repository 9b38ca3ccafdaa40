#pragma once
// Counts the unlocks bound to it; once there are enough (and, when named, one building is unlocked) it fires
// its event list, by which the scene brings the recruiter in.

#include <string>

#include "core/drillmoor.h"
#include "platform/event.h"

namespace drillmoor {

class EnableRecuriterAfterObjectEnable : public Behaviour {
  public:
    std::string requireUnlockedInfo;  // an item prefix, or empty
    int unlockingRequire = 3;
    int currentUnlock = 0;
    EventList unlockingObjectEvent;

    // Bound to unlock events in the scene; fires the event at the required count and at every later call.
    void UnlockObject();
};

}  // namespace drillmoor
