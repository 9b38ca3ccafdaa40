#pragma once
// An enemy soldier. So far only what the player's gun reads and marks of him; the soldier himself comes with
// the enemies.

#include "core/drillmoor.h"

namespace drillmoor {

class NpcEnemy : public Behaviour {
  public:
    bool isDead = false;
    bool take2ShotsToDie = false;  // a body shot only wounds him; a head shot or a second shot kills
    bool havePistolSkill = false;  // the player's pistol skill kills him with one shot anywhere
    int gotHit = 0;                // shots that have reached him
    Ref<Transform> headPos;        // a hit above it is a head shot
    bool isHeadShot = false;
    bool countedByGun = false;  // the gun has counted him among the level's targets
};

}  // namespace drillmoor
