#pragma once
// A stealth level's walk and its guards. So far only what the player's gun reads and calls of it; the walk
// itself comes with the stealth levels.

#include "core/drillmoor.h"

namespace drillmoor {

class StealthManager : public Behaviour {
  public:
    int enemyKilled = 0;
    int totalEnemy = 0;
    bool isPlayerDetact = false;   // a guard has seen the player: the gun is out
    bool playItOnceDetect = true;  // the next sighting still plays its reaction

    // Back to the walk's own camera after the gun's shot.
    void ReEnableCamera() {
        // Comes with the stealth levels.
    }
};

}  // namespace drillmoor
