#include "shooting/player_shooting.h"

#include "core/scene_objects.h"

namespace drillmoor {

void PlayerShooting::ResetInitializePool() {
    // Comes with the shooting levels, which pool the shots.
}

void PlayerShooting::InitializePool(const Template& /*poolObject*/, int /*poolSize*/,
                                    std::vector<Ref<GameObject>>& /*poolList*/) {
    // Comes with the shooting levels, which pool the shots.
}

void PlayerShooting::PutOnSkillLook() {
    if (gunAnimator)
        gunAnimator->SetController(Resources::Find<AnimatorController>("Animator/" + extraGunAnimatorName));
    if (extraBulletTrail) {
        bullet = extraBulletTrail;
        ResetInitializePool();
        InitializePool(bullet, bulletPooledSize, poolBullets);
    }
    ShowAll(extraObjectToEnable, true);
}

}  // namespace drillmoor
