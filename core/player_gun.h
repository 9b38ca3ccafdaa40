#pragma once
// What the game core reads of the player's active gun and asks of it (GameManager::activeShootingScript):
// the shooting levels' gun implements it.

#include <string>

#include "core/guntype.h"

namespace drillmoor {

class PlayerGun {
  public:
    virtual Guntype GunType() const = 0;
    // The level's running score.
    virtual int TotalScore() const = 0;
    // The saved key of this weapon's points total in the training ground.
    virtual const std::string& PointsKey() const = 0;
    // Puts on the look of the pistol skill: its animation, its shot and what it shows.
    virtual void PutOnSkillLook() = 0;

  protected:
    ~PlayerGun() = default;
};

}  // namespace drillmoor
