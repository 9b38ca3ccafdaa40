#pragma once
// The player's gun. So far only what the level state, the drills and the training ground read of it; the gun
// itself comes with the shooting levels.

#include <string>
#include <vector>

#include "core/drillmoor.h"
#include "core/guntype.h"
#include "core/player_gun.h"

namespace drillmoor {

class PlayerShooting : public Behaviour, public PlayerGun {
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

    Guntype GunType() const override { return guntype; }
    int TotalScore() const override { return totalScore; }
    const std::string& PointsKey() const override { return savingString; }
    // The skill's animation controller ("Animator/" + extraGunAnimatorName), its shot in a fresh pool, and
    // the skill's objects shown.
    void PutOnSkillLook() override;
};

}  // namespace drillmoor
