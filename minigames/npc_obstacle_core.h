#pragma once
// A rival runner's obstacle counters: obstacles passed, and how many come before his finish.

#include "core/drillmoor.h"

namespace drillmoor {

class NpcObstacleCore : public Behaviour {
  public:
    int obstacleCore = 0;
    int totalObstacleCore = 0;
};

}  // namespace drillmoor
