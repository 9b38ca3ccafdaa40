// The variant steps of some guns: the sniper's scope, the launcher's lock-on and homing missile, the
// flamethrower, the bazooka's reload; and the saved upgrades and the skills won in levels.

#include <algorithm>

#include "core/scene_objects.h"
#include "core/ui_manager.h"
#include "platform/audio.h"
#include "platform/ease.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/scenes.h"
#include "platform/settings.h"
#include "platform/text_format.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/typed_settings.h"
#include "shooting/flamable.h"
#include "shooting/player_shooting.h"
#include "shooting/vehicle.h"

namespace drillmoor {

namespace {
constexpr float kScopeSettle = 0.2f;
// The crosshair eases to this scale while a lock builds and to kLockRelease when the lock ends.
constexpr float kLockShrink = 0.8f;
constexpr float kLockRelease = 1.2f;
constexpr float kLockReleaseSeconds = 0.25f;
constexpr float kMissileStep = 0.03f;
// The inverse of kMissileStep: in a frame of 0.03 s, Time::Delta() times this is 1, so
// missileSpeed is then the distance of one full-speed step.
constexpr float kMissileStepsPerSecond = 33.333336f;
constexpr float kMissileHitDistance = 2;
constexpr float kMissileFullSpeedDistance = 40;
constexpr float kFlameEndPanelDelay = 2;
constexpr float kBazookaReload = 0.8f;
constexpr float kReloadAnimationBase = 1.83f;
const Color kLockedGreen{0, 1, 0, 1};
const Color kFiredRed{1, 0, 0, 1};

// A ray that met nothing has no collider and answers false, so a caller that gets true can use
// shot.collider without another check.
bool HasColliderTag(const RayHit& shot, std::string_view tag) {
    return shot.collider && shot.collider->Owner().CompareTag(tag);
}
}  // namespace

// Slows the missile on its approach without stopping it: 40 or more gives 1, 20 gives 0.55, and 0
// still gives 0.1.
float MissileSpeedFactor(float distance) {
    return std::min(distance, kMissileFullSpeedDistance) / kMissileFullSpeedDistance * 0.9f + 0.1f;
}

// --- Sniper scope

void PlayerShooting::Zoomcamera() {
    if (!cam1 || !cam2) return;
    if (cam1->IsActiveSelf()) {
        cam1->SetActive(false);
        cam2->SetActive(true);
        if (gunAnimator) gunAnimator->Owner().SetActive(false);
        Show(globalVolume, true);
        if (zoomImage) zoomImage->sprite = zoomOut;
        if (sniperWobble) sniperWobble->Play();
        Show(scopeFrontPart, false);
        // youCanShoot turns true 0.2 s after zooming in. ZoomOutCamera cancels the call by this
        // string, so the two names must match.
        Schedule("ShootDelay", kScopeSettle, &PlayerShooting::ShootDelay);
        if (sniperWobbleAnimator) sniperWobbleAnimator->SetEnabled(true);
    } else {
        ZoomOutCamera();
        if (sniperWobbleAnimator) sniperWobbleAnimator->SetEnabled(false);
    }
}

// Can be called with the scope already closed, since it only sets the same states again.
void PlayerShooting::ZoomOutCamera() {
    if (!cam1 || !cam2) return;
    // A scope left before it settled must not arm the gun afterwards.
    Cancel("ShootDelay");
    youCanShoot = false;
    cam2->SetActive(false);
    cam1->SetActive(true);
    if (gunAnimator) gunAnimator->Owner().SetActive(true);
    Show(scopeFrontPart, true);
    if (sniperWobble) sniperWobble->Play("sniperIdle");
    if (zoomImage) zoomImage->sprite = zoomIn;
    Show(globalVolume, false);
}

void PlayerShooting::ShootDelay() {
    youCanShoot = true;
}

// --- Missile lock-on

void PlayerShooting::LockTarget(const RayHit& shot) {
    if (!HasColliderTag(shot, "Lockable")) {
        if (!crossHairOnTarget) return;
        crossHairOnTarget = false;
        ResizeCrossHair();
        lockOnSequenceTween.Kill();
        StopTimerUI();
        timerUITween = {};
        return;
    }
    shootingCourtine = StartRoutine(IntervaledVibration());
    if (!crossHairOnTarget) {
        crossHairOnTarget = true;
        if (crossHairImage) crossHairImage->color = crossHairColorWhileLocking;
        StartTimerUI(timeToLockOn);
        if (playerCrossHair)
            lockOnSequenceTween = Tween::Scale(playerCrossHair->GetTransform(), kLockShrink, timeToLockOn)
                                      .SetEase(Ease::Linear);
        // Cleared at the start because the release branch above leaves the partial time in place.
        lockOnTimerMissile = 0;
        if (lockingAudioSource && !lockingAudioSource->IsPlaying()) lockingAudioSource->Play();
    }
    lockOnTimerMissile += Time::Delta();
    if (lockOnTimerMissile < timeToLockOn) return;
    lockOnTimerMissile = 0;
    // With this collider off, the ray cannot find the target through it again, so one lock gives
    // one missile.
    shot.collider->SetEnabled(false);
    StopTimerUI();
    ResizeCrossHair();
    StopLockingAudio();
    if (AudioSource) AudioSource->PlayOnce(AudioSource->clip);
    StartRoutine(ShootMissile(shot));
}

void PlayerShooting::KillLockTweenOnRelease(Vector2 /*screenPosition*/) {
    // An active shrink tween is the sign of an unfinished lock; without one, the release leaves
    // the crosshair alone.
    if (!lockOnSequenceTween.IsActive()) return;
    lockOnSequenceTween.Kill();
    ResizeCrossHair();
    StopTimerUI();
}

void PlayerShooting::ResizeCrossHair() {
    StopLockingAudio();
    if (crossHairImage) crossHairImage->color = kLockedGreen;
    if (playerCrossHair)
        Tween::Scale(playerCrossHair->GetTransform(), kLockRelease, kLockReleaseSeconds)
            .SetEase(Ease::Linear);
}

void PlayerShooting::StopLockingAudio() {
    if (lockingAudioSource) lockingAudioSource->Stop();
}

// Counts the shot, then flies the missile over many waits. The hit is taken by value because the
// routine outlives the LockTarget call that starts it, and a reference could dangle after the
// first wait.
Routine PlayerShooting::ShootMissile(RayHit shot) {
    StopRoutine(shootingCourtine);
    const Vehicle* vehicle = shot.object ? shot.object->Get<Vehicle>() : nullptr;
    // Settled before the flight, because the vehicle may be gone by the time this is needed at
    // impact.
    const bool countedVehicle = vehicle && !vehicle->extraEnemyyToDestroy;
    // Shots are counted at launch. Without hasVehicalScript every missile counts; with it, only a
    // vehicle not marked extraEnemyyToDestroy does. With 4 targets, the first counted vehicle
    // leaves 3 on the text.
    if (!hasVehicalScript) {
        ++manualTargetShoot;
        if (showProgressBar && UIManager::instance) UIManager::instance->FillProgressBar(0.25f);
    } else if (countedVehicle) {
        ++manualTargetShoot;
        if (UIManager::instance)
            ShowText(UIManager::instance->missileText, Format::Int(totalTargetsToShoot - manualTargetShoot));
    }
    if (manualTargetShoot >= totalTargetsToShoot) LevelEnd(true);
    if (crossHairImage) crossHairImage->color = kFiredRed;
    const Vector3 muzzle = bulletPoint ? bulletPoint->GetTransform().Position() : GetTransform().Position();
    const Quaternion aim = bulletPoint ? bulletPoint->GetTransform().Rotation() : GetTransform().Rotation();
    Ref<GameObject> missile = Spawn(bullet, muzzle, aim);
    if (!missile || !shot.object) co_return;
    // The missile homes on the target's frame: its parent, or the target itself when it stands alone.
    Transform* parent = shot.object->GetTransform().Parent();
    Ref<Transform> frame = parent ? parent : &shot.object->GetTransform();
    while (true) {
        if (!missile) co_return;
        if (!frame || !shot.object) {
            // The target went while the missile flew.
            Destroy(missile);
            co_return;
        }
        Transform& flying = missile->GetTransform();
        // In the frame's local space the goal is the origin, so the way there is simply minus p.
        // The slow-down and the hit distance are measured in this space too.
        const Vector3 p = frame->InverseTransformPoint(flying.Position());
        flying.LookAt(frame->Position());
        const float d = p.Length();
        // A missile already at the origin has no direction; the test avoids dividing by zero.
        const Vector3 direction = d > 0.00001f ? -p / d : Vector3::Zero();
        const Vector3 next =
            p + direction * (missileSpeed * MissileSpeedFactor(d) * Time::Delta() * kMissileStepsPerSecond);
        flying.SetPosition(frame->TransformPoint(next));
        if (d < kMissileHitDistance) {
            Spawn(hitEffect, flying.Position(), Quaternion::Identity(), &shot.object->GetTransform());
            CallInterface(shot);
            if (countedVehicle) NoOfBulletShot(noOfbulletShot + 1);
            Destroy(missile);
            co_return;
        }
        co_await Wait(kMissileStep);
    }
}

// --- Flamethrower

void PlayerShooting::FlameThrower(const RayHit& shot) {
    if (!HasColliderTag(shot, "Flamable")) {
        if (!crossHairOnTarget) return;
        crossHairOnTarget = false;
        if (IFlamable* burning = iFlamable.Get()) {
            burning->IsBurning(false);
            burning->OnStopBurning();
        }
        iFlamable = {};
        return;
    }
    if (!crossHairOnTarget) {
        if (AudioSource) AudioSource->Play();
        if (muzzelFlash) muzzelFlash->Play();
        crossHairOnTarget = true;
    }
    GameObject& target = shot.collider->Owner();
    if (auto* burning = target.Get<IFlamable>()) {
        iFlamable = burning;
        burning->OnBurning();
    }
    if (!showProgressBar) return;
    if (const auto* fire = target.Get<Flamable>(); fire && fire->currentEmission < fire->maxEmission) {
        ++currentEmission;
        // An empty list is accepted silently as having no events; an index outside a filled list
        // is logged.
        const bool inList = currentFlameThrowerEvent >= 0 &&
                            currentFlameThrowerEvent < static_cast<int>(midLevelEventsForFlameThrower.size());
        if (!midLevelEventsForFlameThrower.empty() && !inList)
            Log::Error("PlayerShooting: no flamethrower list " + Format::Int(currentFlameThrowerEvent));
        else if (inList && currentEmission >=
                               midLevelEventsForFlameThrower[static_cast<size_t>(currentFlameThrowerEvent)]
                                   .callAfterEmemyDied)
            StartRoutine(InvokeDelayMidLevelEventsFlamethrower(static_cast<int>(currentEmission)));
    }
    // 50 of 200 gives 0.25. A total of zero or less counts as complete, which also avoids the
    // division.
    const float share = totalEmission > 0 ? Math::Clamp01(currentEmission / totalEmission) : 1;
    if (UIManager::instance) UIManager::instance->SetSmoothProgressBarValue(share);
    // The share can stay at 1 on later calls, so the flag keeps the panel from being requested
    // again.
    if (share >= 1 && callEndPanelOnce) {
        callEndPanelOnce = false;
        if (UIManager::instance) UIManager::instance->ShowLevelEndPanel(kFlameEndPanelDelay);
    }
}

// Stops the sound and muzzle flash, which aiming away leaves running. Other guns return early
// because LockTarget uses crossHairOnTarget too. Clearing it makes the next flame on a target
// start both effects again.
void PlayerShooting::MouseReleaseForHold(Vector2 /*screenPosition*/) {
    if (guntype != Guntype::FlameThrower) return;
    if (AudioSource) AudioSource->Stop();
    if (muzzelFlash) muzzelFlash->Stop();
    crossHairOnTarget = false;
}

// Plays the current entry's events once. FlameThrower starts this on each counted call from the
// threshold on, but only an exact match passes: with callAfterEmemyDied at 30, count 30 plays and
// 31 ends here, even while the first run is still waiting and called is false.
Routine PlayerShooting::InvokeDelayMidLevelEventsFlamethrower(int count) {
    const int index = currentFlameThrowerEvent;
    // Looks the entry up anew each time, because a pointer kept across the wait would dangle if
    // the vector were reallocated.
    auto entry = [this, index]() -> MoreMidLevelEvents* {
        if (index < 0 || index >= static_cast<int>(midLevelEventsForFlameThrower.size())) return nullptr;
        return &midLevelEventsForFlameThrower[static_cast<size_t>(index)];
    };
    if (!entry() || entry()->called || entry()->callAfterEmemyDied != count) co_return;
    co_await PlayDelayEvents(entry()->midLevelEvents);
    if (!entry()) co_return;
    entry()->called = true;
    if (index < static_cast<int>(midLevelEventsForFlameThrower.size()) - 1) ++currentFlameThrowerEvent;
}

// --- Bazooka

void PlayerShooting::GunShellRemove() {
    if (relodeShell) relodeShell->Play();
    if (!reloadBazooka) return;
    reloadBazooka->SetActive(true);
    Schedule("ChnageBazookaParent", kBazookaReload, &PlayerShooting::ChnageBazookaParent);
}

void PlayerShooting::ChnageBazookaParent() {
    Show(reloadBazooka, false);
    Show(bazookaTemp, true);
}

// --- Upgrades and skills

void PlayerShooting::AssignAmmoSkill() {
    if (guntype == Guntype::M16 && Settings::HasKey("AmmoIncrease"))
        magazineSize = Settings::GetInt("AmmoIncrease");
}

// Saves the new total, not the increment, and leaves magazineSize alone until AssignAmmoSkill
// reads it: 30 plus 10 is stored as 40.
void PlayerShooting::IncreaseAmmoCapacity(int more) {
    Settings::SetInt("AmmoIncrease", more + magazineSize);
}

void PlayerShooting::AssignSniperWobbleSpeed() {
    if (guntype != Guntype::Sniper || !sniperWobbleAnimator ||
        !Settings::HasKey("SniperWobbleAnimationSpeed"))
        return;
    sniperWobbleAnimator->SetFloat("AnimationSpeed", Settings::GetFloat("SniperWobbleAnimationSpeed"));
}

void PlayerShooting::AssignRifleReloadSpeed() {
    if (guntype != Guntype::Riffle || !Settings::HasKey("NewRifleReloadTime")) return;
    const float saved = Settings::GetFloat("NewRifleReloadTime");
    // The negated test refuses NaN along with zero and negatives, before the value becomes a
    // divisor below.
    if (!(saved > 0)) {
        Log::Error("PlayerShooting: the saved rifle delay " + Format::Float(saved) + " is not a time; kept " +
                   Format::Float(gunDelay));
        return;
    }
    gunDelay = saved;
    // A shorter delay plays the reload faster: 1.83 gives speed 1, and 0.915 gives 2.
    if (gunAnimator) gunAnimator->SetFloat("ReloadAnimationSpeed", kReloadAnimationBase / gunDelay);
}

// Applies the delay at once and saves it for AssignRifleReloadSpeed. The check comes first, so a
// bad value changes neither the gun nor the settings.
void PlayerShooting::SetReloadTimeAndAnimationSpeed(float seconds) {
    if (!(seconds > 0)) {
        Log::Error("PlayerShooting: a rifle delay of " + Format::Float(seconds) + " s is not a time");
        return;
    }
    if (gunAnimator) gunAnimator->SetFloat("ReloadAnimationSpeed", kReloadAnimationBase / seconds);
    gunDelay = seconds;
    Settings::SetFloat("NewRifleReloadTime", seconds);
}

// Only saves; the animator takes the value when AssignSniperWobbleSpeed runs.
void PlayerShooting::SniperWobbleAnimationSpeed(float speed) {
    Settings::SetFloat("SniperWobbleAnimationSpeed", speed);
}

void PlayerShooting::AssignPistolSkill(NpcEnemy* /*enemy*/) {
    TypedSettings::SetBool("HavePistolSkill", true);
}

void PlayerShooting::AssignShotGunSkill(NpcEnemy* /*enemy*/) {
    TypedSettings::SetBool("HaveShotGunSkill", true);
}

}  // namespace drillmoor
