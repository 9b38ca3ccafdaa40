/*
 * Drives a stealth walk by input: holding moves the player along a path and stabs guards in order,
 * and once isPlayerDetact is set, a hold switches to a shoot-out instead. enemyKilled is both the
 * number of guards dealt with and the index of the next one, so the per-guard lists must share one
 * order. A stab closes playItOnceKilled, and ReEnableCamera reopens it after a delay if guards
 * remain. The shoot-out cancels that pending reset and closes playItOnceDetect, so it starts only
 * once.
 */
#include "shooting/stealth_manager.h"

#include <string>

#include "core/input_manager.h"
#include "core/ui_manager.h"
#include "platform/camera_rig.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "shooting/npc_enemy.h"
#include "shooting/player_shooting.h"
#include "shooting/stealth_watcher.h"

namespace drillmoor {

namespace {

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowCrossHair(const Ref<PlayerShooting>& gun, bool shown) {
    if (gun) SetShown(gun->playerCrossHair, shown);
}

// An entry of a per-guard list, or nothing when the list is too short for that guard.
template <class T>
const T* GuardEntry(const std::vector<T>& list, int guard) {
    return guard >= 0 && guard < static_cast<int>(list.size()) ? &list[guard] : nullptr;
}

}  // namespace

void StealthManager::OnFirstFrame() {
    if (InputManager* input = InputManager::instance.Get()) {
        input->Tap.Add(this, &StealthManager::OnMouseTap);
        input->Hold.Add(this, &StealthManager::OnMouseHold);
        input->Release.Add(this, &StealthManager::OnMouseRelease);
        handlersAdded_ = true;
    }
    if (showTutorial)
        if (UIManager* hud = UIManager::instance.Get()) hud->ShowTutorial(true, "HOLD TO MOVE");
}

void StealthManager::OnDeactivated() {
    if (!handlersAdded_) return;
    if (InputManager* input = InputManager::instance.Get()) {
        input->Tap.Remove(this, &StealthManager::OnMouseTap);
        input->Hold.Remove(this, &StealthManager::OnMouseHold);
        input->Release.Remove(this, &StealthManager::OnMouseRelease);
    }
    handlersAdded_ = false;
}

// With movePlayer the path carries the parent, leaving the soldier free to shift between poses.
// Otherwise the path carries the soldier itself, and MoveSoldierTo does nothing, so its tween does
// not compete with Walk for the position.
Transform* StealthManager::MovedObject() const {
    if (movePlayer) return characterMovementParent.Get();
    return characterMovement ? &characterMovement->GetTransform() : nullptr;
}

void StealthManager::MoveSoldierTo(const Ref<Transform>& pose) {
    if (!movePlayer || !pose || !characterMovement) return;
    Tween::Move(characterMovement->GetTransform(), pose->Position(), kPoseMoveSeconds)
        .SetEase(Ease::Linear)
        .LinkTo(*this);
}

void StealthManager::OnMouseTap(Vector2) {
    sneak = false;
    if (characterMovement) characterMovement->SetBool("Sneak", false);
    if (showTutorial) {
        if (UIManager* hud = UIManager::instance.Get()) hud->DisableTutorialDealy();
        showTutorial = false;
    }
    MoveSoldierTo(defaultPos);
}

void StealthManager::OnMouseRelease(Vector2) {
    if (!isPlayerDetact) {
        sneak = true;
        if (characterMovement) characterMovement->SetBool("Sneak", true);
    }
    MoveSoldierTo(sneakPos);
}

void StealthManager::OnMouseHold(Vector2) {
    if (!isPlayerDetact) {
        Walk();
    } else if (playItOnceDetect) {
        SwitchToShootOut(enemyKilled);
    }
}

void StealthManager::Walk() {
    // This is path time, not a distance: a speed of 0.1 takes ten seconds of holding from 0 to 1.
    // The last step may pass 1, hence PathEnd::Stop below.
    if (distanceFromEndPoint <= 1) distanceFromEndPoint += speed * Time::Delta();
    if (Transform* moved = MovedObject(); moved && walkingPath) {
        moved->SetPosition(walkingPath->PointAtTime(distanceFromEndPoint, PathEnd::Stop));
        moved->SetRotation(walkingPath->RotationAtTime(distanceFromEndPoint, PathEnd::Stop));
    }
    if (enemyKilled >= totalEnemy || !playItOnceKilled) return;
    // With stab points 0.3 and 0.7, guard 0 is due at 0.3 and guard 1 at 0.7, provided the reset
    // has run in between.
    const float* stabAt = GuardEntry(enemyEndPoint, enemyKilled);
    if (!stabAt) {
        Log::Error("StealthManager: no stab point for guard " + std::to_string(enemyKilled));
        return;
    }
    if (distanceFromEndPoint >= *stabAt) Stab(enemyKilled);
}

// True promises that stealthWatcher[guard] exists and is not null, which lets Stab and
// SwitchToShootOut index the list directly.
bool StealthManager::StopGuard(int guard, const char* step) {
    const Ref<StealthWatcher>* watcher = GuardEntry(stealthWatcher, guard);
    const Ref<GameObject>* vision = GuardEntry(visionGameobject, guard);
    if (!watcher || !*watcher || !vision) {
        Log::Error(std::string("StealthManager: the ") + step + " skips guard " + std::to_string(guard) +
                   ", who is not in the scene's lists");
        return false;
    }
    (*watcher)->SetEnabled(false);
    (*watcher)->CancelMovement();
    SetShown(*vision, false);
    return true;
}

void StealthManager::Stab(int guard) {
    if (StopGuard(guard, "stab")) {
        StealthWatcher& watcher = *stealthWatcher[guard];
        if (characterMovement) characterMovement->Play("Stab");
        if (Transform* moved = MovedObject()) moved->LookAt(watcher.GetTransform().Position());
        if (playKillAnimation)
            if (Animator* guardAnimator = watcher.Owner().Get<Animator>()) guardAnimator->Play("NormalDeath");
    }
    // Counted even when the guard was skipped, so the walk goes on to the next one instead of
    // meeting the same missing entry again. With totalEnemy at 2, the first stab schedules the
    // reset and the second asks for the end panel if showEndPanel is set.
    ++enemyKilled;
    if (enemyKilled < totalEnemy)
        Schedule("ReEnableCamera", kCameraResetDelay, &StealthManager::ReEnableCamera);
    if (showEndPanel && enemyKilled >= totalEnemy) {
        if (UIManager* hud = UIManager::instance.Get()) {
            hud->playConfitty = true;
            hud->ShowLevelEndPanel(kEndPanelDelay);
        }
    }
    InvokeDelayEndEvents();
    playItOnceKilled = false;
}

void StealthManager::SwitchToShootOut(int guard) {
    // A stab's pending reset would take the gun's camera and aim away in the middle of the shoot-out.
    Cancel("ReEnableCamera");
    // A guard missing from the lists costs only the camera's look target; the shoot-out still
    // starts.
    const bool guardKnown = StopGuard(guard, "shoot-out");
    SetShown(originalCamera, false);
    SetShown(shootingCamera, true);
    if (shootingCamera && guardKnown)
        if (auto* rig = shootingCamera->Get<VirtualCamera>())
            rig->lookAt = &stealthWatcher[guard]->GetTransform();
    Schedule("RemoveCameraLook", kRemoveLookDelay, &StealthManager::RemoveCameraLook);
    if (aimingScript) aimingScript->SetEnabled(true);
    SetShown(gunHolder, true);
    if (endPoint) {
        if (auto* animator = endPoint->Owner().Get<Animator>()) animator->Play("aim idle");
        if (auto* enemy = endPoint->Owner().Get<NpcEnemy>()) {
            enemy->SetEnabled(true);
            enemy->Shoot();
        }
    }
    if (Transform* moved = MovedObject()) moved->Owner().SetActive(false);
    if (shootingScript) shootingScript->SetEnabled(true);
    ShowCrossHair(shootingScript, true);
    playItOnceDetect = false;
    if (enemyKilled < totalEnemy) ++enemyKilled;
    InvokeDetectEvents();
}

// Frees the camera from the guard it was turned to, then turns endPoint towards a spot
// kEndPointLookDrop below the camera.
void StealthManager::RemoveCameraLook() {
    if (!shootingCamera) return;
    if (auto* rig = shootingCamera->Get<VirtualCamera>()) rig->lookAt = nullptr;
    if (endPoint)
        endPoint->LookAt(shootingCamera->GetTransform().Position() - Vector3{0, kEndPointLookDrop, 0});
}

// Restores the walking view between stabs: player and original camera on; gun, aim and crosshair
// off. Until it has run, Walk moves the player but cannot start another stab.
void StealthManager::ReEnableCamera() {
    playItOnceKilled = true;
    Log::Info("Called");
    if (Transform* moved = MovedObject()) moved->Owner().SetActive(true);
    if (characterMovement) characterMovement->Play("Idle");
    SetShown(originalCamera, true);
    SetShown(gunHolder, false);
    SetShown(shootingCamera, false);
    if (aimingScript) aimingScript->SetEnabled(false);
    ShowCrossHair(shootingScript, false);
}

// Played as a routine, so that delays between the events do not hold up the shoot-out.
void StealthManager::InvokeDetectEvents() {
    StartRoutine(PlayDelayEvents(detectEvents));
}

void StealthManager::InvokeDelayEndEvents() {
    StartRoutine(PlayDelayEvents(endEvents));
}

}  // namespace drillmoor
