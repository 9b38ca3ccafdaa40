// The gun's input, aim and shot: the handlers bound by fire mode, the two casts of the aiming ray, the shot's
// effects and score, and the pooled trail whose arrival tells the target.

#include "shooting/player_shooting.h"

#include <algorithm>
#include <charconv>

#include "core/game_manager.h"
#include "core/input_manager.h"
#include "core/scene_objects.h"
#include "core/training_time.h"
#include "core/ui_manager.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/camera_rig.h"
#include "platform/collider.h"
#include "platform/ease.h"
#include "platform/haptics.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/object_pool.h"
#include "platform/particle_system.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/renderer.h"
#include "platform/rigidbody.h"
#include "platform/scenes.h"
#include "platform/text_format.h"
#include "platform/time.h"
#include "platform/trail_renderer.h"
#include "platform/tween.h"
#include "platform/typed_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "progression/skill_reward_manager.h"
#include "shooting/bullet_panel.h"
#include "shooting/i_interactable.h"
#include "shooting/npc_enemy.h"
#include "shooting/vehicle.h"
#include "shooting/water_malon.h"

namespace drillmoor {

namespace {
constexpr float kPopUpLife = 1;
constexpr float kHeadShotPopUpLife = 2;
// These offsets are added to the hit point in world axes, whichever way the struck surface faces.
const Vector3 kPopUpLift{0, 0, -0.2f};
const Vector3 kHeadShotPopUpLift{0, 0, -0.4f};
const Vector3 kHitMarkLift{-0.05f, 0, 0};
constexpr int kShakeVibrato = 90;
constexpr float kShakeRandomness = 90;
constexpr float kRecoilSeconds = 0.25f;
constexpr float kRecoilStrength = 10;
constexpr int kRecoilVibrato = 10;
constexpr float kPulseGapMin = 0.15f;
constexpr float kPulseGapMax = 0.25f;

// The text a pop-up carries on its first child, or nullptr (logged).
Text* PopUpText(GameObject& popUp) {
    Transform* first = popUp.GetTransform().Child(0);
    Text* text = first ? first->Owner().Get<Text>() : nullptr;
    if (!text)
        Log::Error("PlayerShooting: the pop-up \"" + popUp.name + "\" carries no text on its first child");
    return text;
}

// A break-apart push: x and z in the given ranges, y in [30, 50), each a whole number.
Vector3 BreakForce(int zMin, int zMax) {
    return {static_cast<float>(Random::Range(-1000, 1000)), static_cast<float>(Random::Range(30, 50)),
            static_cast<float>(Random::Range(zMin, zMax))};
}

void PlayOwnSound(GameObject& object) {
    if (auto* sound = object.Get<engine::AudioSource>()) sound->Play();
}

void PlayOwnEffect(GameObject& object) {
    if (auto* effect = object.Get<ParticleSystem>()) effect->Play();
}
}  // namespace

// The whole tag must be a number: "10" gives 10 and "-5" gives -5, while "10a", "+5", "Finish", an
// empty tag or a number too big for int gives 0. A tag that is no score can therefore be passed in
// without a check.
int TagScore(const std::string& tag) {
    int score = 0;
    const char* end = tag.data() + tag.size();
    const auto [stop, error] = std::from_chars(tag.data(), end, score);
    return error == std::errc() && stop == end && !tag.empty() ? score : 0;
}

// --- Enabling and the first frame

void PlayerShooting::OnActivated() {
    if (guntype == Guntype::Sniper && globalVolume)
        Schedule("ShootDelay", globalVolumeDelay, &PlayerShooting::ShootDelay);
    BindInput();
    CanShoot = true;
    if (UIManager* hud = UIManager::instance.Get(); hud && hud->crossHair) {
        // The HUD's crosshair replaces whatever was set before; an earlier one stays in use only
        // when the HUD has none.
        playerCrossHair = hud->crossHair;
        if (turnOnCrossHair) playerCrossHair->SetActive(true);
    }
    if (playerCrossHair) crossHairTransform = &playerCrossHair->GetTransform();
    AssignAmmoSkill();
    AssignSniperWobbleSpeed();
    if (itHasReload) FillMagazine();
}

void PlayerShooting::OnDeactivated() {
    UnbindInput();
}

void PlayerShooting::BindInput() {
    InputManager* input = InputManager::instance.Get();
    if (!input) return;
    // The mode and the launcher's extra handler are remembered as bound, because aimType or
    // guntype may change while the gun is active. UnbindInput goes by these copies and so removes
    // exactly what was added here.
    boundMode_ = aimType;
    boundLockRelease_ = aimType == FireMode::Hold && guntype == Guntype::Missilmissilelauncher;
    switch (aimType) {
        case FireMode::Tap:
            input->Tap.Add(this, &PlayerShooting::Trigger);
            break;
        case FireMode::Release:
            input->Release.Add(this, &PlayerShooting::Trigger);
            break;
        case FireMode::Hold:
            input->Hold.Add(this, &PlayerShooting::Trigger);
            if (boundLockRelease_) input->Release.Add(this, &PlayerShooting::KillLockTweenOnRelease);
            // After Trigger, so that each held shot's pulse routine stops in the frame that started it.
            input->Hold.Add(this, &PlayerShooting::MouseUp);
            input->Release.Add(this, &PlayerShooting::MouseReleaseForHold);
            break;
    }
    inputBound_ = true;
}

void PlayerShooting::UnbindInput() {
    InputManager* input = InputManager::instance.Get();
    if (!inputBound_ || !input) return;
    inputBound_ = false;
    switch (boundMode_) {
        case FireMode::Tap:
            input->Tap.Remove(this, &PlayerShooting::Trigger);
            break;
        case FireMode::Release:
            input->Release.Remove(this, &PlayerShooting::Trigger);
            break;
        case FireMode::Hold:
            input->Hold.Remove(this, &PlayerShooting::Trigger);
            if (boundLockRelease_) input->Release.Remove(this, &PlayerShooting::KillLockTweenOnRelease);
            input->Hold.Remove(this, &PlayerShooting::MouseUp);
            input->Release.Remove(this, &PlayerShooting::MouseReleaseForHold);
            break;
    }
}

void PlayerShooting::OnFirstFrame() {
    AssignRifleReloadSpeed();
    UIManager* hud = UIManager::instance.Get();
    if (!buletSprite.empty() && turnOffBulletFromPanel) {
        if (auto* panel = hud ? As<BulletPanel>(hud->bulletPanel) : nullptr) {
            panel->AssignImage(buletSprite);
            bulletsImage = panel->bulletImage;
        } else {
            Log::Error("PlayerShooting: the HUD has no bullet panel for the gun's icons");
        }
    }
    if (!crossHairSprite.empty() && hud && hud->crossHair)
        if (auto* picture = hud->crossHair->Get<Image>()) picture->sprite = crossHairSprite;
    if (itHasReload && hud && hud->reloadImage && hud->reloadPanel)
        TakeTimerWidgets(hud->reloadPanel, hud->reloadImage, hud->reloadTimerText);
    InitializePool(bullet, bulletPooledSize, poolBullets);
    // Comes after the reload panel's call above, so a gun with itHasReload and without
    // overrideUIPanel passes through both, this one last.
    if (!overrideUIPanel && hud) TakeTimerWidgets(hud->relodeUI, hud->relodeFillImage, hud->relodeText);
    if (hasVehicalScript && hud) ShowText(hud->missileText, Format::Int(totalTargetsToShoot));
    if (!cameraRigControl)
        if (Camera* main = Camera::Main()) cameraRigControl = main->Owner().Get<CameraBrain>();
    if (showTargetsLeft && hud) {
        ShowText(hud->enemyText, Format::Int(totalTargetsToShoot));
        Show(hud->enemyTarget, true);
    }
    // Has to follow InitializePool above: when there is an extra trail, PutOnSkillLook empties
    // that pool and fills it again from the new one.
    if (guntype == Guntype::Pistol && TypedSettings::GetBool("HavePistolSkill", false)) PutOnSkillLook();
    StartRoutine(InvokeStartEvents());
}

void PlayerShooting::OnFrame() {
    UIManager* hud = UIManager::instance.Get();
    if (!hud || !hud->crossHairAmimator) return;
    if (Input::MousePressed(0)) hud->crossHairAmimator->Play("Shoot");
    if (Input::MouseReleased(0)) hud->crossHairAmimator->Play("Release");
}

void PlayerShooting::OnDestroyed() {
    // A gun gone in slow motion must not leave the scene slowed.
    if (owesTimeScale_) Time::SetScale(1);
}

// --- Firing

void PlayerShooting::Trigger(Vector2 /*screenPosition*/) {
    if (!youHaveToShoot || !CanShoot) return;
    const bool unscopedSniper = guntype == Guntype::Sniper && !youCanShoot;
    if (!unscopedSniper) {
        // Cleared before ShootRay because each way out of that method schedules ResetCanShoot. A
        // new exit added there must do the same, or the trigger stays dead.
        CanShoot = false;
        ShootRay();
    }
    if (aimType != FireMode::Hold)
        Haptics::Play(HapticPulse::Heavy);
    else if (guntype != Guntype::Missilmissilelauncher)
        shootingCourtine = StartRoutine(IntervaledVibration());
}

// The loop has no end of its own; it runs until its handle, shootingCourtine, is stopped.
Routine PlayerShooting::IntervaledVibration() {
    while (true) {
        Haptics::Play(HapticPulse::Light);
        co_await Wait(Random::Range(kPulseGapMin, kPulseGapMax));
    }
}

// Bound to the Hold event rather than to Release, so it runs on every held input, including those
// for which Trigger started nothing.
void PlayerShooting::MouseUp(Vector2 /*screenPosition*/) {
    StopRoutine(shootingCourtine);
}

// Makes two casts along one ray, first for interactables and then for targets. A target hit is
// used for the shot when there is one, otherwise the interactable's hit stands in. With neither,
// no effect, score or trail follows.
void PlayerShooting::ShootRay() {
    bool aimed = true;
    if (crosshairType == CrossHairType::Canvas) {
        Camera* main = Camera::Main();
        UiRect* sight = playerCrossHair ? playerCrossHair->Get<UiRect>() : nullptr;
        if (main && sight)
            ray = main->RayThroughScreenPoint(sight->ScreenCenter());
        else
            aimed = false;
    } else if (worldCrossHair) {
        ray = Ray{worldCrossHair->GetTransform().Position(), worldCrossHair->GetTransform().Forward()};
    } else {
        aimed = false;
    }
    if (!aimed) {
        Log::Error("PlayerShooting: no crosshair to aim along");
        // Both results are dropped so that nothing reads the previous shot's hit as this one's.
        hit.reset();
        interactableObjectHit.reset();
        // A delay of 0 instead of gunDelay: no shot was fired, so the player need not wait for the
        // next try.
        Schedule("ResetCanShoot", 0, &PlayerShooting::ResetCanShoot);
        return;
    }
    interactableObjectHit = Physics::Ray(ray, Physics::kUnlimited, kInteractableLayers);
    // Told whether or not a target is hit as well, so one shot can set off an interactable and
    // still be scored on a target along the same line.
    if (interactableObjectHit && interactableObjectHit->collider)
        if (auto* breakable = interactableObjectHit->collider->Owner().Get<IInteractable>())
            breakable->OnInteract();
    ShootEnemyTarget();
    const std::optional<RayHit>& used = hit ? hit : interactableObjectHit;
    if (!used || !used->collider) {
        Schedule("ResetCanShoot", 0, &PlayerShooting::ResetCanShoot);
        return;
    }
    // Copied out of the member, so that everything called below keeps working on this shot even if
    // the members change meanwhile.
    const RayHit shot = *used;
    switch (guntype) {
        case Guntype::FlameThrower:
            FlameThrower(shot);
            break;
        case Guntype::Missilmissilelauncher:
            LockTarget(shot);
            break;
        case Guntype::Sniper:
            if (youCanShoot) Shoot(shot, stageType);
            break;
        default:
            Shoot(shot, stageType);
            break;
    }
    Schedule("ResetCanShoot", gunDelay, &PlayerShooting::ResetCanShoot);
}

// Fires nothing: it stores the target cast in hit for ShootRay to choose from, and turns the gun.
// On a miss the gun keeps its last direction.
void PlayerShooting::ShootEnemyTarget() {
    hit = Physics::Ray(ray, Physics::kUnlimited, kTargetLayers);
    if (hit && gunFollowTarget && gun) gun->GetTransform().LookAt(hit->point);
}

void PlayerShooting::ResetCanShoot() {
    // A reset scheduled by the last shot can fall due during a reload; without this test it would
    // open the trigger before the reload is over.
    if (!needToReload) CanShoot = true;
}

void PlayerShooting::EnableOrDelayShoot(bool shoot) {
    // No delay is involved, and CanShoot is left alone: a gun switched on during its pause still
    // waits for ResetCanShoot.
    youHaveToShoot = shoot;
}

// Score, sound, mark and shake happen at once, while the trail carries the shot to Arrive, which
// breaks the target. Statements placed here therefore see the target as it was before the hit,
// except where no trail could be had.
void PlayerShooting::Shoot(const RayHit& shot, StageType stage) {
    if (tutorial && tutorial->IsActiveSelf()) tutorial->SetActive(false);
    if (slowMotion) {
        Schedule("ResumeTime", 0.1f, &PlayerShooting::ResumeTime);
        // Cleared so that only the first shot in slow motion schedules the return to normal time.
        slowMotion = false;
    }
    // With totalTargetsToShoot at 5, a shot fired while manualTargetShoot is 4 starts no timer.
    if (showRelodeTimerUI && manualTargetShoot != totalTargetsToShoot - 1) StartTimerUI(gunDelay);
    if (muzzelFlash) muzzelFlash->Play();
    if (guntype == Guntype::Bazuka) {
        Show(bazookaTemp, false);
        if (bazookaBackParticle) bazookaBackParticle->Play();
    }
    if (showPointPopUp) ScoreHit(shot);
    if (AudioSource) AudioSource->PlayOnce(AudioSource->clip);
    // The tag is read from the collider's own object, while rotation and transform come from
    // shot.object. A collider tagged "0" gets no mark.
    if (spawnHitMark && shot.collider && !shot.collider->Owner().CompareTag("0") && shot.object)
        Spawn(bulletMark, shot.point + kHitMarkLift, shot.object->GetTransform().Rotation(),
              &shot.object->GetTransform());
    if (cameraShake) {
        if (Camera* main = Camera::Main())
            Tween::ShakePosition(main->GetTransform(), cameraShakeDurration, cameraShakeStrength,
                                 kShakeVibrato, kShakeRandomness);
        if (GameObject* view = cameraRigControl ? cameraRigControl->ActiveVirtualCameraObject() : nullptr)
            Tween::ShakePosition(view->GetTransform(), cameraShakeDurration, cameraShakeStrength,
                                 kShakeVibrato, kShakeRandomness);
    }
    // noOfbulletShot goes up only near the end of this method, so here it is this shot's index
    // from zero: the first shot blanks icon 0. Shots beyond the last icon blank nothing.
    if (turnOffBulletFromPanel && noOfbulletShot < static_cast<int>(bulletsImage.size())) {
        const Ref<Image>& icon = bulletsImage[static_cast<size_t>(noOfbulletShot)];
        Transform* full = icon ? icon->GetTransform().Child(0) : nullptr;
        if (Image* picture = full ? full->Owner().Get<Image>() : nullptr)
            picture->SetEnabled(false);
        else
            Log::Error("PlayerShooting: bullet icon " + Format::Int(noOfbulletShot) + " has no full icon");
    }
    if (aimType == FireMode::Hold) {
        if (addRecoil && playerCrossHair) {
            // The shake can outlast the gun, so the callback holds a reference it can test instead
            // of a bare this.
            Ref<PlayerShooting> self = this;
            recoilTween = Tween::ShakePosition(playerCrossHair->GetTransform(), kRecoilSeconds,
                                               kRecoilStrength, kRecoilVibrato, kShakeRandomness)
                              .OnComplete([self] {
                                  if (self) self->ResetCrossHair();
                              });
        }
        // In hold mode the target is told now and not when the trail lands. Arrive tests for the
        // opposite mode, so each shot tells it once.
        CallInterface(shot);
    }
    GameObject* trail = GetPooledObject(bullet, poolBullets);
    bool lastBullet = false;
    if (trail) {
        if (bulletPoint) {
            trail->GetTransform().SetPosition(bulletPoint->GetTransform().Position());
            trail->GetTransform().SetRotation(bulletPoint->GetTransform().Rotation());
        } else {
            Log::Error("PlayerShooting: no muzzle to fire the trail from");
        }
        // Must follow the move to the muzzle: a pooled trail still remembers where it last flew,
        // and would otherwise draw a streak from there.
        if (auto* streak = trail->Get<TrailRenderer>()) streak->Clear();
        // Turns the trail toward the struck object's own position, though it travels to the hit
        // point. The Bazuka's keeps the muzzle's rotation.
        if (guntype != Guntype::Bazuka && shot.object)
            trail->GetTransform().LookAt(shot.object->GetTransform().Position());
        lastBullet = IsBulletCameraShot(shot);
        if (lastBullet) RideLastBullet(*trail);
        Ref<PlayerShooting> self = this;
        Ref<GameObject> flying = trail;
        // The callbacks hold a copy of the shot and references to gun and trail, since they run
        // after this method has returned and either object may be gone by then.
        Tween::Move(trail->GetTransform(), shot.point, lastBullet ? slowBulletTravelTime : bulletTravelTime)
            .SetEase(Ease::Linear)
            .OnUpdate([self, flying] {
                if (self && self->dollyTrack && flying)
                    self->dollyTrack->SetLocalPosition(flying->GetTransform().LocalPosition() +
                                                       self->dollyTrackDistance);
            })
            .OnComplete([self, shot, flying] {
                if (self) self->Arrive(shot, flying);
            });
    } else {
        // An empty pool must not swallow the hit. Arrive takes the empty reference and skips the
        // steps that need a trail; here it runs ahead of StageStep and the count below, not after
        // them.
        Arrive(shot, {});
    }
    StageStep(shot, stage, lastBullet ? trail : nullptr);
    NoOfBulletShot(noOfbulletShot + 1);
    if (itHasReload && bulletLeftInMagazine > 0) {
        --bulletLeftInMagazine;
        ShowMagazine();
    }
    if (aimType == FireMode::Hold && UIManager::instance)
        UIManager::instance->SetBulletCount(totalBulletToShoot, noOfbulletShot);
}

// Scores in one of two ways. By tag, the tag itself is shown and TagScore adds its number, so
// "Finish" is shown but adds 0. By script, the struck WaterMalon supplies the points, and an
// object without one leaves the total as it is.
void PlayerShooting::ScoreHit(const RayHit& shot) {
    if (!shot.collider) return;
    GameObject* popUp = SpawnAt(ScorePopUp, shot.point + kPopUpLift);
    Text* label = popUp ? PopUpText(*popUp) : nullptr;
    const std::string& tag = shot.collider->Owner().tag;
    if (!getTheValueFromScript) {
        if (label) label->text = tag;
        totalScore += TagScore(tag);
    } else if (auto* target = shot.object ? shot.object->Get<WaterMalon>() : nullptr) {
        // Height alone decides: a hit above headPosition counts as the head, and a target with no
        // headPosition gives body points.
        const bool head = target->headPosition && shot.point.y > target->headPosition->Position().y;
        const int points = head ? target->headPoint : target->bodyPoint;
        if (totalScore < 0) {
            // The tag way has no floor, so "-5" on a total of 0 leaves -5. The next scripted hit
            // then only brings the total back to 0 and gives no points.
            totalScore = 0;
        } else {
            if (label) label->text = Format::Int(points);
            // A penalty stops at zero: a total of 10 with -25 points becomes 0, while 30 with -10
            // becomes 20.
            totalScore = std::max(0, totalScore + points);
            if (head) {
                if (GameObject* headPop =
                        Spawn(headShotPopUp, shot.point + kHeadShotPopUpLift, Quaternion::Euler(0, -90, 0))) {
                    if (Transform* first = headPop->GetTransform().Child(0)) first->Owner().SetActive(true);
                    Destroy(headPop, kHeadShotPopUpLife);
                }
            }
        }
    }
    if (TrainingTime::trainingTime && shot.collider->Owner().CompareTag("ManualTarget"))
        ++TrainingTime::trainingTime->totalTargetShot;
    if (popUp) Destroy(popUp, kPopUpLife);
    if (UIManager::instance) ShowText(UIManager::instance->scoreText, "Score : " + Format::Int(totalScore));
    if (SkillRewardManager::Instance) SkillRewardManager::Instance->AddProgressPoint();
}

// --- Arrival

void PlayerShooting::Arrive(const RayHit& shot, Ref<GameObject> trail) {
    // ShootRay vouches only for the collider, and BreakApart dereferences shot.object without a
    // test, so this check is its precondition.
    const bool targetThere = shot.object && shot.collider;
    // Comes before CallInterface, so outside hold mode an enemy already has isHeadShot set when it
    // hears of the shot. The pop-up is left out when haveEndSlowMotion is on and manualTargetShoot
    // has reached the total.
    if (HeadShot && trail && targetThere && !(haveEndSlowMotion && manualTargetShoot == totalTargetsToShoot))
        HeadShotPopUp(shot, *trail);
    // Only after the head-shot test, which reads the trail's position; once given back, the trail
    // belongs to the pool and may be taken for another shot.
    if (trail) ReturnPooledBullet(*trail, poolBullets);
    if (targetThere) {
        if (!disableHitEffect &&
            (shot.object->CompareTag("ManualTarget") || shot.collider->Owner().CompareTag("HitEffect")))
            Spawn(hitEffect, shot.point);
        BreakApart(shot);
        if (aimType != FireMode::Hold) CallInterface(shot);
    }
    if (haveEndSlowMotion) BulletCameraArrival();
}

// The tag of shot.object picks the way it breaks, whereas ScoreHit goes by the tag of the
// collider's object; the two can differ on one target. Tags not named here leave the object whole.
void PlayerShooting::BreakApart(const RayHit& shot) {
    GameObject& target = *shot.object;
    Transform& frame = target.GetTransform();
    if (target.CompareTag("Finish")) {
        Time::SetScale(1);
        // Normal speed is restored on the line above, so OnDestroyed has nothing left to put
        // right.
        owesTimeScale_ = false;
        Tween::Kill(target);
        PlayOwnSound(target);
        for (Transform* child : frame.Children()) {
            if (disableRender)
                if (auto* look = child->Owner().Get<Renderer>()) look->SetEnabled(false);
            PlayOwnEffect(child->Owner());
        }
        // Parts are let loose only when they stay visible and the target is a Vehicle. The
        // target's own collider then goes off, so it no longer stops later rays or the parts.
        if (!disableRender && target.Get<Vehicle>()) {
            for (Transform* child : frame.Children())
                if (auto* body = child->Owner().Get<Rigidbody>()) body->isKinematic = false;
            if (auto* shape = target.Get<Collider>()) shape->SetEnabled(false);
            // This is on top of the count Shoot makes for the same shot.
            if (countManualTargetOnFinishTag) NoOfBulletShot(noOfbulletShot + 1);
        }
    } else if (target.CompareTag("9")) {
        if (auto* body = target.Get<Rigidbody>()) {
            // Must precede AddForce, because a kinematic body ignores forces.
            body->isKinematic = false;
            // The z range of -1000 to 2000 is lopsided: pushes average about +500 along world z,
            // while x averages about zero.
            body->AddForce(BreakForce(-1000, 2000));
        }
    } else if (target.CompareTag("10")) {
        // The same flag also governs tag "8" below.
        if (turnOffColliderTen)
            if (auto* shape = target.Get<Collider>()) shape->SetEnabled(false);
        PlayOwnSound(target);
        for (Transform* child : frame.Children()) {
            if (auto* body = child->Owner().Get<Rigidbody>()) {
                body->isKinematic = false;
                body->AddForce(BreakForce(-200, 200));
            }
            PlayOwnEffect(child->Owner());
        }
    } else if (target.CompareTag("8")) {
        if (turnOffColliderTen)
            if (auto* shape = target.Get<Collider>()) shape->SetEnabled(false);
        PlayOwnSound(target);
        for (Transform* child : frame.Children()) {
            // Unlike tag "10", the pieces that carry a body are hidden instead of thrown.
            if (child->Owner().Get<Rigidbody>()) child->Owner().SetActive(false);
            PlayOwnEffect(child->Owner());
        }
        Tween::Kill(target);
    }
}

void PlayerShooting::CallInterface(const RayHit& shot) {
    if (!shot.collider) return;
    // Looked up on the collider's own object, not on shot.object, so the component that wants to
    // be told must sit beside the collider.
    if (auto* told = shot.collider->Owner().Get<IOnGetShot>()) {
        onGetShot = told;
        told->OnGetShot();
    }
}

// Any NpcEnemy hit gets the pop-up; only one above headPos sets isHeadShot and shows the pop-up's
// first child. The height is taken from the trail's place on arrival, so the trail must not yet
// have gone back to the pool.
void PlayerShooting::HeadShotPopUp(const RayHit& shot, GameObject& trail) {
    auto* enemy = shot.collider->Owner().Get<NpcEnemy>();
    if (!enemy) return;
    const Vector3 at = trail.GetTransform().Position();
    GameObject* popUp = Spawn(ScorePopUp, at);
    if (!popUp) return;
    if (cameraRigControl && cameraRigControl->ActiveVirtualCamera())
        popUp->GetTransform().LookAt(cameraRigControl->FinalPosition());
    else if (cam2)
        popUp->GetTransform().LookAt(cam2->GetTransform().Position());
    if (enemy->headPos && at.y > enemy->headPos->Position().y) {
        enemy->isHeadShot = true;
        if (Transform* first = popUp->GetTransform().Child(0)) first->Owner().SetActive(true);
    }
}

// --- The trail pool

void PlayerShooting::InitializePool(const Template& poolObject, int poolSize,
                                    std::vector<Ref<GameObject>>& poolList) {
    // Without a muzzle the pool is filled at the world's origin; Shoot moves each trail to the
    // muzzle before it flies.
    const Vector3 muzzle = bulletPoint ? bulletPoint->GetTransform().Position() : Vector3{};
    ObjectPool::Fill(poolList, poolObject, poolSize, muzzle);
}

void PlayerShooting::ResetInitializePool() {
    // Empties the list only and destroys none of the trails already made.
    poolBullets.clear();
}

GameObject* PlayerShooting::GetPooledObject(const Template& poolObject,
                                            std::vector<Ref<GameObject>>& poolList) {
    return ObjectPool::Take(poolList, poolObject);
}

void PlayerShooting::ReturnPooledBullet(GameObject& object, std::vector<Ref<GameObject>>& poolList) {
    ObjectPool::Give(poolList, object, removeBulletFromPool);
}

void PlayerShooting::ResetCrossHair() {
    // Takes local zero as the crosshair's resting place, so any other offset under its parent is
    // lost after a recoil.
    if (playerCrossHair) playerCrossHair->GetTransform().SetLocalPosition(Vector3::Zero());
}

void PlayerShooting::PutOnSkillLook() {
    if (gunAnimator)
        gunAnimator->SetController(Resources::Find<AnimatorController>("Animator/" + extraGunAnimatorName));
    if (extraBulletTrail) {
        // Replaced before the refill, which reads bullet; later calls to GetPooledObject pass the
        // same template, so pool and template stay matched. With no extra trail the first pool
        // stays in use.
        bullet = extraBulletTrail;
        ResetInitializePool();
        InitializePool(bullet, bulletPooledSize, poolBullets);
    }
    ShowAll(extraObjectToEnable, true);
}

}  // namespace drillmoor
