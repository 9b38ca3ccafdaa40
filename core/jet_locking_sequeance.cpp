/*
 * Two sequences that do not start each other: MovePlayer chains the pilot's run and climb as
 * tweens, and StartSpeedingJet sets a flag that lets OnFrame raise the follower's speed frame by
 * frame until the ramp is done.
 */
#include "core/jet_locking_sequeance.h"

#include "core/custom_path_follower.h"
#include "platform/ease.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/tween.h"

namespace drillmoor {

void JetLockingSequeance::MovePlayer() {
    if (!playerCharacter || !jetPosition || !ClimbPosition) {
        Log::Error("JetLockingSequeance: " + Owner().name + " misses the pilot or the places it runs to");
        return;
    }
    if (playerAnim) playerAnim->Play("Run");
    Tween::Move(playerCharacter->GetTransform(), jetPosition->GetTransform().Position(), runningTime)
        .SetEase(Ease::Linear)
        .LinkTo(*this)
        .OnComplete([this] {
            // The climb is started from the run's completion, so it begins where the run ended.
            // The references are tested again because a whole running time has passed since the
            // first test.
            if (playerAnim) playerAnim->Play("ClimbingLadder");
            if (!playerCharacter || !ClimbPosition) return;
            Tween::Move(playerCharacter->GetTransform(), ClimbPosition->GetTransform().Position(),
                        climbingTime)
                .SetEase(Ease::Linear);
        });
}

void JetLockingSequeance::StartSpeedingJet() {
    if (HasFollower()) startSpeeding = true;
}

void JetLockingSequeance::OnFrame() {
    if (!startSpeeding || takeOffTime > 1) return;
    if (!HasFollower()) {
        startSpeeding = false;
        return;
    }
    // The speed is written before the ramp advances, so the first frame gives 0. With
    // speedIncrement at 0.5 the ramp lasts about two seconds.
    SetJetSpeed(Math::Clamp01(takeOffTime) * jetMaxSpeed);
    takeOffTime += speedIncrement * Time::Delta();
}

bool JetLockingSequeance::HasFollower() const {
    if (hasCustomPathFollower ? static_cast<bool>(customPathFollower) : static_cast<bool>(jetPathFollower))
        return true;
    Log::Error("JetLockingSequeance: " + Owner().name + " has no path follower to speed up");
    return false;
}

// Dereferences the chosen follower untested, so HasFollower must have returned true in the same
// frame.
void JetLockingSequeance::SetJetSpeed(float speed) {
    if (hasCustomPathFollower)
        customPathFollower->speed = speed;
    else
        jetPathFollower->speed = speed;
}

}  // namespace drillmoor
