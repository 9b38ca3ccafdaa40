#pragma once
// Two event lists a level's scene fires from its own taps and releases; the component does nothing itself.

#include "core/drillmoor.h"
#include "platform/event.h"

namespace drillmoor {

class TutorialManager : public Behaviour {
  public:
    EventList OnTap;
    EventList OnRelease;
};

}  // namespace drillmoor
