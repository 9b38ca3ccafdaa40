/*
 * Runs the lock as a loop of spin, tap and judgement. A routine turns the current part each frame;
 * Tap stops it and either turns the part back to its recorded pose and moves on, or shakes the
 * body and lets the same part spin again. The spinning_ flag ties this together: it is off during
 * both tweens, which keeps taps out until the next spin starts.
 */
#include "minigames/lock_puzzle.h"

#include "core/input_manager.h"
#include "platform/time.h"
#include "platform/tween.h"

namespace drillmoor {

namespace {
constexpr float kTurnBack = 0.25f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;
}  // namespace

void LockPuzzle::OnActivated() {
    StartEvents.Fire();
}

void LockPuzzle::OnFirstFrame() {
    if (InputManager::instance) InputManager::instance->Tap.Add(this, &LockPuzzle::Tap);
    // The poses have to be recorded before the first spin changes them. An empty slot gets a
    // default rotation, so that lockPartIndex fits both lists.
    startingRotation.clear();
    for (const Ref<GameObject>& part : lockParts)
        startingRotation.push_back(part ? part->GetTransform().Rotation() : Quaternion{});
    if (GameObject* part = CurrentPart()) StartRotatingLock(*part);
}

void LockPuzzle::OnDeactivated() {
    if (InputManager::instance) InputManager::instance->Tap.Remove(this, &LockPuzzle::Tap);
    spinning_ = false;
}

GameObject* LockPuzzle::CurrentPart() const {
    if (lockPartIndex < 0 || lockPartIndex >= static_cast<int>(lockParts.size())) return nullptr;
    return lockParts[static_cast<size_t>(lockPartIndex)].Get();
}

Routine LockPuzzle::Spin(Ref<GameObject> part) {
    // The reference is tested again each frame, so the routine ends by itself if the part is
    // destroyed.
    while (part) {
        // Scaled by the frame time: at speed 50, a frame of 0.02 seconds turns the part by 1
        // degree.
        part->GetTransform().Rotate({0, speed * Time::Delta(), 0});
        co_await NextFrame();
    }
}

void LockPuzzle::StartRotatingLock(GameObject& part) {
    StopRotatingLock();
    spinning_ = true;
    rotateLockPart = StartRoutine(Spin(&part));
}

void LockPuzzle::StopRotatingLock() {
    if (spinning_) StopRoutine(rotateLockPart);
    spinning_ = false;
}

// Taps while no part spins (the turn-back, the shake, a lock already open) are not judged.
void LockPuzzle::Tap(Vector2 /*position*/) {
    if (!spinning_ || !CurrentPart()) return;
    if (CheckIsUnlock())
        OnSuccess();
    else
        OnFailure();
}

bool LockPuzzle::CheckIsUnlock() const {
    // Both vectors have length one, so the product is the cosine of the angle to straight down:
    // above 0.8 means within about 37 degrees. The current part must exist, which Tap checks
    // first.
    return Vector3::Dot(CurrentPart()->GetTransform().Forward(), Vector3{0, -1, 0}) > unlockRange;
}

void LockPuzzle::OnSuccess() {
    StopRotatingLock();
    GameObject& part = *CurrentPart();
    Tween::RotateTo(part.GetTransform(), startingRotation[static_cast<size_t>(lockPartIndex)], kTurnBack)
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            // The index moves on only after the turn-back, so CurrentPart still names the part
            // just set until then.
            ++lockPartIndex;
            if (GameObject* next = CurrentPart())
                StartRotatingLock(*next);
            else
                EndEvents.Fire();
        })
        .LinkTo(*this);
}

void LockPuzzle::OnFailure() {
    StopRotatingLock();
    // The index is unchanged, so the same part goes on from the angle at which it was stopped.
    const auto spinAgain = [this] {
        if (GameObject* part = CurrentPart()) StartRotatingLock(*part);
    };
    if (!lockBody) {
        spinAgain();
        return;
    }
    Tween::ShakeRotation(lockBody->GetTransform(), shakeDuration, shakeStrength, kShakeVibrato,
                         kShakeRandomness, true)
        .OnComplete(spinAgain)
        .LinkTo(*this);
}

}  // namespace drillmoor
