#pragma once
// A vehicle the player shoots at. So far only what the player's gun reads and calls of it; the vehicle itself
// comes with the vehicles.

#include "core/drillmoor.h"

namespace drillmoor {

class Vehicle : public Behaviour {
  public:
    int noOfBulletToDestroy = 0;        // hits it still takes; below 1 it is down
    bool extraEnemyyToDestroy = false;  // not one of the level's counted targets

    // The vehicle's own end of the level, when it was the last target.
    void CallEndEvents() {
        // Comes with the vehicles.
    }
};

}  // namespace drillmoor
