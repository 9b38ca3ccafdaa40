/*
 * Activation picks one of two behaviours by isPhysicalTraining: a shot that may reschedule itself,
 * or a tween along the path with a routine beside it that changes the animation speed.
 * Deactivation ends the shooting by name. The tween is tied to the owner, which is how a new
 * course finds and kills the old one.
 */
#include "base/trainnig_solider_script.h"

#include "platform/tween.h"

namespace drillmoor {

namespace {
constexpr float kFirstShot = 1;
// Just below 1, where a looping path would wrap round to its start.
constexpr float kCourseEnd = 0.99999f;
}  // namespace

void TrainnigSoliderScript::OnActivated() {
    if (!isPhysicalTraining) {
        Schedule("StartBulletParticle", kFirstShot, &TrainnigSoliderScript::StartBulletParticle);
        return;
    }
    if (soldierAnimator) soldierAnimator->SetTrigger(animatorTriggerName);
    StartRoutine(PathFollow());
}

void TrainnigSoliderScript::OnDeactivated() {
    StopBulletParticle();
}

void TrainnigSoliderScript::StartBulletParticle() {
    if (shootingParticle) shootingParticle->Play();
    if (gunAudio) {
        // Single shots are repeated by the schedule below, so the sound loops only when nothing is
        // scheduled.
        gunAudio->loop = !playSingleShot;
        gunAudio->Play();
    }
    if (playSingleShot)
        Schedule("StartBulletParticle", delayInBetweenShoot, &TrainnigSoliderScript::StartBulletParticle);
}

void TrainnigSoliderScript::StopBulletParticle() {
    if (shootingParticle) shootingParticle->Stop();
    if (gunAudio) gunAudio->Stop();
    // Otherwise a pending single shot would still fire after the stop.
    Cancel("StartBulletParticle");
}

Routine TrainnigSoliderScript::PathFollow() {
    // A course run again from the start replaces the one under way.
    Tween::Kill(Owner());
    const Ref<BezierPath> path = playerPath;
    Tween::Float([] { return 0.f; },
                 [this, path](float t) {
                     if (!path) return;
                     GetTransform().SetPosition(path->PointAtTime(t, PathEnd::Loop));
                     GetTransform().SetRotation(path->RotationAtTime(t, PathEnd::Loop));
                 },
                 kCourseEnd, trainingTime, &Owner())
        .SetEase(Ease::Linear);
    // The waits add up: with 2 and 3, the speed becomes 1 after 2 seconds and 4 after 5.
    co_await Wait(animationChangeTime);
    if (soldierAnimator) soldierAnimator->SetFloat(animatorSpeedTriggerName, 1);
    co_await Wait(animationChangeTime2);
    if (soldierAnimator) soldierAnimator->SetFloat(animatorSpeedTriggerName, 4);
}

}  // namespace drillmoor
