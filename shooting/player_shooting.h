#pragma once
// The player's gun. So far only what the level state, the drills and the training ground read of it; the gun
// itself comes with the shooting levels.

#include <string>
#include <vector>

#include "core/drillmoor.h"

namespace drillmoor {

enum class Guntype {
    Pistol = 0,
    Riffle = 1,
    Bazuka = 2,
    Sniper = 3,
    Turret = 4,
    Missilmissilelauncher = 5,
    FlameThrower = 6,
    M16 = 7,
    TankShooting = 8,
    Default = 9,
    shotGun = 10
};

class PlayerShooting : public Behaviour {
  public:
    int totalScore = 0;        // the level's running score
    std::string savingString;  // the saved key of this weapon's points total in the training ground
    Guntype guntype = Guntype::Pistol;
    Ref<Animator> gunAnimator;
    std::string extraGunAnimatorName;  // the pistol skill's animation controller
    Template extraBulletTrail;         // the pistol skill's shot
    Template bullet;
    int bulletPooledSize = 0;
    std::vector<Ref<GameObject>> poolBullets;
    std::vector<Ref<GameObject>> extraObjectToEnable;  // the pistol skill's look

    // Empties the shot pool; the pooled shots stay in the scene.
    void ResetInitializePool();
    // Fills `poolList` with `poolSize` copies of `poolObject`.
    void InitializePool(const Template& poolObject, int poolSize, std::vector<Ref<GameObject>>& poolList);
};

}  // namespace drillmoor
