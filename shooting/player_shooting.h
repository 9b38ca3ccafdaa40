#pragma once
// The player's gun. So far only what the level state and the drills read of it; the gun itself comes with the
// shooting levels.

#include "core/drillmoor.h"

namespace drillmoor {

class PlayerShooting : public Behaviour {
  public:
    int totalScore = 0;  // the level's running score
};

}  // namespace drillmoor
