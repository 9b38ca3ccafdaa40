/*
 * Swings a view object between two yaws by chaining tweens: each finished turn schedules the
 * opposite one under that method's name, the same name CancelMovement uses to drop it.
 */
#include "shooting/stealth_watcher.h"

#include "platform/tween.h"

namespace drillmoor {

void StealthWatcher::OnFirstFrame() {
    MoveVisionLeft();
}

void StealthWatcher::MoveVisionLeft() {
    SweepTo(rightMax, &StealthWatcher::MoveVisionRight, "MoveVisionRight");
}

void StealthWatcher::MoveVisionRight() {
    SweepTo(leftMax, &StealthWatcher::MoveVisionLeft, "MoveVisionLeft");
}

void StealthWatcher::SweepTo(float yaw, void (StealthWatcher::*next)(), const char* nextName) {
    if (!objectToRotate) return;
    Transform& view = objectToRotate->GetTransform();
    Tween::Rotate(view, {view.EulerAngles().x, yaw, 0}, rotationSpeed)
        .LinkTo(*this)
        .OnComplete([this, next, nextName] {
            if (!cancelMovement) Schedule(nextName, delay, next);
        });
}

void StealthWatcher::CancelMovement() {
    // Stays set, so a turn completing after this schedules nothing more; the cancels below drop
    // one already waiting.
    cancelMovement = true;
    Cancel("MoveVisionRight");
    Cancel("MoveVisionLeft");
    Tween::KillAll();
}

}  // namespace drillmoor
