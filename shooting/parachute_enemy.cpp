/*
 * Starts the glide and, if asked, a timed transition on the first frame; a shot stops the glide
 * through isDead and the kill of its tween, while the transition runs on its own handle.
 */
#include "shooting/parachute_enemy.h"

#include "platform/log.h"
#include "platform/tween.h"
namespace drillmoor {

void ParachuteEnemy::OnFirstFrame() {
    if (targetPos) {
        Tween::Move(GetTransform(), targetPos->Position(), speed)
            .SetEase(Ease::Linear)
            .LinkTo(*this)
            .OnComplete([this] {
                if (!isDead) StartRoutine(PlayDelayEvents(endEvent));
            });
    } else {
        Log::Error("ParachuteEnemy: " + Owner().name + " has no landing point");
    }
    if (GetTransform().Parent()) GetTransform().SetParent(nullptr, true);
    // It does not ask whether he was shot: the scene's transition plays either way.
    if (autoTransition) transitionRoutine = StartRoutine(Transition());
}

Routine ParachuteEnemy::Transition() {
    co_await Wait(speed);
    co_await PlayDelayEvents(transitionEvents);
}

void ParachuteEnemy::OnGetShot() {
    // Further shots end here, so the fall starts once.
    if (isDead) return;
    if (rb) rb->useGravity = true;
    if (animator) animator->SetTrigger("ParachuteFail");
    if (myCollider) myCollider->SetEnabled(false);
    // The glide would otherwise go on setting his position against the gravity just switched on.
    Tween::Kill(Owner());
    isDead = true;
    if (parachute) parachute->SetActive(false);
}

void ParachuteEnemy::StopTransition() {
    if (transitionRoutine.IsValid()) StopRoutine(transitionRoutine);
}

}  // namespace drillmoor
