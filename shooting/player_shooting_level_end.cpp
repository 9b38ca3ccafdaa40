// What each shot counts and how a shooting level ends: the manual and auto stages, the shot counter with its
// timed lists and reloads, the magazine and the timer widget, the two ends, and the bullet-camera finish in
// which a camera rides the last bullet to the last target.

#include <algorithm>
#include <memory>
#include <string>

#include "core/camera_manager.h"
#include "core/game_manager.h"
#include "core/scene_objects.h"
#include "core/training_time.h"
#include "core/ui_manager.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/camera_rig.h"
#include "platform/ease.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/scenes.h"
#include "platform/text_format.h"
#include "platform/time.h"
#include "platform/trail_renderer.h"
#include "platform/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shooting/npc_enemy.h"
#include "shooting/player_shooting.h"
#include "shooting/stealth_manager.h"
#include "shooting/vehicle.h"

namespace drillmoor {

namespace {
// Delays are in seconds. This one applies to tap and release guns; a held gun drops its shell at
// once.
constexpr float kShellDelay = 0.8f;
constexpr float kBoardDelay = 0.5f;
constexpr float kBarStep = 0.25f;
// Replaces endPanelDelya when a level with the bullet-camera finish is lost.
constexpr float kLostBulletCameraPanelDelay = 2;
constexpr float kPlayerCameraBack = 1;
// Both the flight time of a scripted shot and the base for its camera cut, so cameraChangeTime has
// to stay below it: 3 - 0.8 cuts at 2.2 seconds.
constexpr float kScriptedKillSeconds = 3;
constexpr float kScriptedPlayerCameraBack = 1.5f;
constexpr float kImpactShakeSeconds = 0.2f;
constexpr float kImpactShakeStrength = 0.2f;
constexpr int kShakeVibrato = 90;
constexpr float kShakeRandomness = 90;
constexpr float kSlowMotionScale = 0.2f;
constexpr size_t kTimerDigits = 3;

// A share of a total for the HUD's bars: never past full, and full when there is nothing to count.
float Share(float part, float total) {
    // The test for a positive total also keeps the division away from zero. 3 of 4 gives 0.75, 5
    // of 4 is held at 1.
    return total > 0 ? Math::Clamp01(part / total) : 1;
}

// A miss has no collider and so is no target. The tag is read from the collider's owner, which
// need not be shot.object, where the NpcEnemy and Vehicle components are looked up.
bool IsTargetTag(const RayHit& shot) {
    return shot.collider && (shot.collider->Owner().CompareTag("ManualTarget") ||
                             shot.collider->Owner().CompareTag("HeadShot"));
}

// Null when there is no HUD, so callers test the result before they use it.
UIManager* Hud() {
    return UIManager::instance.Get();
}

// The seconds a timer shows: the first three characters of the shortest decimal text.
std::string TimerText(float seconds) {
    // This cuts rather than rounds: 1.97 shows as "1.9", and a shorter text such as "2" stays
    // whole.
    return Format::Float(seconds).substr(0, kTimerDigits);
}

// Does nothing without a camera brain or while no virtual camera is active.
void ShakeActiveView(const Ref<CameraBrain>& brain) {
    if (GameObject* view = brain ? brain->ActiveVirtualCameraObject() : nullptr)
        Tween::ShakePosition(view->GetTransform(), kImpactShakeSeconds, kImpactShakeStrength, kShakeVibrato,
                             kShakeRandomness);
}
}  // namespace

// --- The stage step of a shot

void PlayerShooting::StageStep(const RayHit& shot, StageType stage, GameObject* lastBullet) {
    if (stage == StageType::Manual)
        ManualStage(shot, lastBullet);
    else
        AutoStage(shot);
}

// Plays the gun's animation even for a miss, then counts and shows the hit, and last tests for the
// end. The end test must follow the counting, or the shot that takes the last target would not
// finish the level.
void PlayerShooting::ManualStage(const RayHit& shot, GameObject* lastBullet) {
    PlayRelodeAnimation();
    if (!IsTargetTag(shot)) return;
    if (!hasVehicalScript) {
        // Only the ManualTarget tag raises the count here; a HeadShot collider still refreshes the
        // bar and the label below.
        if (shot.collider->Owner().CompareTag("ManualTarget") && CountsAsTarget(shot)) CountTarget(shot);
        if (showProgressBar && Hud())
            Hud()->SetSmoothProgressBarValue(
                Share(static_cast<float>(manualTargetShoot), static_cast<float>(totalTargetsToShoot)));
        TargetCount();
    } else if (CountsAsVehicle(shot)) {
        ++manualTargetShoot;
        if (Hud()) ShowText(Hud()->missileText, Format::Int(totalTargetsToShoot - manualTargetShoot));
    }
    // Reached by hits on target tags that did not count as well, since it compares the totals and
    // not this shot's result.
    if (manualTargetShoot >= totalTargetsToShoot) EndOfTargets(shot, lastBullet);
}

// Unlike the manual stage, this one scores by tag, leaves the progress bar and the targets-left
// label alone, and finishes through LevelEnd(true) instead of EndOfTargets.
void PlayerShooting::AutoStage(const RayHit& shot) {
    if (gunRecoil)
        gunRecoil->Play();
    else
        Log::Error("PlayerShooting: an auto stage without its recoil animation");
    if (showPointPopUp && shot.collider) {
        const std::string& tag = shot.collider->Owner().tag;
        // A tag that is no whole number adds 0. With a total of 20, a collider tagged "10" brings
        // it to 30 and pops up "+10".
        totalScore += TagScore(tag);
        if (GameObject* popUp = SpawnAt(ScorePopUp, shot.point + Vector3{0, 0, -0.2f})) {
            Transform* first = popUp->GetTransform().Child(0);
            if (Text* label = first ? first->Owner().Get<Text>() : nullptr)
                label->text = std::string(1, '+') + tag;
            Destroy(popUp, 1);
        }
        ShowText(scoreText, "Score : " + Format::Int(totalScore));
    }
    if (IsTargetTag(shot)) {
        if (!hasVehicalScript) {
            if (CountsAsTarget(shot)) CountTarget(shot);
        } else if (CountsAsVehicle(shot)) {
            ++manualTargetShoot;
            if (Hud()) ShowText(Hud()->missileText, Format::Int(totalTargetsToShoot - manualTargetShoot));
        }
    }
    // Outside the tag test, so it runs for misses too: with totalTargetsToShoot at 0 the first
    // shot ends the stage.
    if (manualTargetShoot >= totalTargetsToShoot) LevelEnd(true);
}

// Judges the hit from the enemy's state at this moment and changes nothing; CountTarget then
// records it. A target without NpcEnemy has no such state and counts at every hit.
bool PlayerShooting::CountsAsTarget(const RayHit& shot) const {
    const NpcEnemy* enemy = shot.object ? shot.object->Get<NpcEnemy>() : nullptr;
    if (!enemy) return true;
    // A soldier counts once, and a fallen one not at all.
    if (enemy->isDead || enemy->countedByGun) return false;
    // For a soldier who takes two shots, the first body hit (gotHit 0) does not count and the next
    // one (gotHit 1) does. The pistol skill lifts this rule.
    const bool woundedFirst = enemy->take2ShotsToDie && !enemy->havePistolSkill && enemy->gotHit < 1;
    if (!woundedFirst) return true;
    // A first hit still counts when it lands above the head point, compared by height alone.
    // Without a head point it does not count.
    return enemy->headPos && shot.point.y > enemy->headPos->Position().y;
}

// The mark goes on together with the count, so that further hits on the same soldier are refused
// by CountsAsTarget.
void PlayerShooting::CountTarget(const RayHit& shot) {
    ++manualTargetShoot;
    if (auto* enemy = shot.object ? shot.object->Get<NpcEnemy>() : nullptr) enemy->countedByGun = true;
}

// A vehicle counts once noOfBulletToDestroy is down to 0 and no extra enemy is left to destroy;
// hits before that leave the total as it is.
bool PlayerShooting::CountsAsVehicle(const RayHit& shot) const {
    const Vehicle* vehicle = shot.object ? shot.object->Get<Vehicle>() : nullptr;
    return vehicle && vehicle->noOfBulletToDestroy < 1 && !vehicle->extraEnemyyToDestroy;
}

// Settles the target that was hit first, then picks one of three ways on: back to the stealth
// walk, success at once for a finished stealth level, or success with the camera sent after the
// last bullet when there is one.
void PlayerShooting::EndOfTargets(const RayHit& shot, GameObject* lastBullet) {
    if (shot.object) {
        if (auto* enemy = shot.object->Get<NpcEnemy>()) enemy->SetEnabled(false);
        if (auto* vehicle = shot.object->Get<Vehicle>()) vehicle->CallEndEvents();
    }
    if (StealthManager* stealth = stealthManager.Get()) {
        // With 2 of 5 guards killed the level goes on: detection is reset, the walking camera
        // returns, and the return skips successLevelEnd.
        if (stealth->enemyKilled < stealth->totalEnemy) {
            // More guards to go: back to the walk.
            stealth->isPlayerDetact = false;
            stealth->ReEnableCamera();
            stealth->playItOnceDetect = true;
            return;
        }
        successLevelEnd();
        return;
    }
    if (haveEndSlowMotion && lastBullet) {
        AssignLevelCamera(bulletCameraNumber);
        Follow(bulletCameraNumber, &lastBullet->GetTransform());
        if (shot.object) Tween::Kill(*shot.object);
        // ArrangeNpcCameraforSlowmotion clears this flag too, so a camera target chosen there
        // beforehand is not replaced by the object just hit.
        if (arrangeBulletCameraOnce && shot.object) {
            Follow(npcCamera, &shot.object->GetTransform());
            arrangeBulletCameraOnce = false;
        }
        // The cut to the target's camera comes cameraChangeTime before the bullet lands: a 3
        // second flight with 0.8 cuts after 2.2 seconds.
        Schedule("StopCameraMovemnt", slowBulletTravelTime - cameraChangeTime,
                 &PlayerShooting::StopCameraMovemnt);
    }
    successLevelEnd();
}

void PlayerShooting::TargetCount() {
    UIManager* hud = Hud();
    if (!showTargetsLeft || !hud) return;
    const int left = totalTargetsToShoot - manualTargetShoot;
    ShowText(hud->enemyText, Format::Int(left));
    // Takes the whole target widget off the HUD once nothing is left, which also covers a count
    // past the total.
    if (left <= 0) Show(hud->enemyTarget, false);
}

// --- The shot counter

void PlayerShooting::NoOfBulletShot(int value) {
    // The counter is stored first because the checks below read the member. They compare for
    // equality or divisibility, so a caller that skips a number also skips the list or reload due
    // at it.
    noOfbulletShot = value;
    // levelComplete keeps a level that the last target has already ended from being ended again as
    // lost when the same shot was the last one allowed.
    if (noOfbulletShot >= totalBulletToShoot && !levelComplete) LevelEnd();
    if (noOfbulletShot == callStartEventAfterBulletShootCount) StartRoutine(InvokeDelayStartEvents());
    // Without callMidEventAfterBulletShot the counter is the targets down, which can stay the same
    // over several shots.
    const int counter = callMidEventAfterBulletShot ? noOfbulletShot : manualTargetShoot;
    if (counter == callMidEventAfterBulletShootCount) StartRoutine(InvokeDelayMidLevelEvents());
    StartMoreMidLevelEvents(counter);
    // 0 never reloads; -1 divides every count.
    if (itHasReload && magazineSize != 0 && noOfbulletShot % magazineSize == 0) {
        needToReload = true;
        if (gunAnimator) {
            gunAnimator->Play("Relode");
            if (auto* sound = gunAnimator->Owner().Get<engine::AudioSource>()) sound->Play();
        }
        StartReloading();
    }
}

// Only the list at currentMidLevelEvent is compared, and for equality, so the lists play in their
// stored order and need rising numbers.
void PlayerShooting::StartMoreMidLevelEvents(int counter) {
    const bool due =
        currentMidLevelEvent >= 0 && currentMidLevelEvent < static_cast<int>(moreMidLevelEvents.size()) &&
        moreMidLevelEvents[static_cast<size_t>(currentMidLevelEvent)].callAfterEmemyDied == counter;
    if (!due) {
        // The count is not at the current list's number, so the latch that
        // InvokeDelayMoreMidLevelEvents closes is opened again for the next match.
        canCalledMidevents = true;
        return;
    }
    StartRoutine(InvokeDelayMoreMidLevelEvents(counter));
    // A held trigger shoots every gunDelay: the list waits until the count has moved on.
    if (aimType != FireMode::Hold) canCalledMidevents = true;
}

// --- The two ends

void PlayerShooting::LevelEnd(bool everyTargetDown) {
    // Set before levelEndEvent fires, so its listeners already see the level as ended.
    levelComplete = true;
    if (everyTargetDown) levelIsSuccess = true;
    levelEndEvent.Fire();
    UIManager* hud = Hud();
    // Later stages take precedence over the tournament board, and the board over the usual end
    // panel.
    if (stagesAfterShooting) {
        StartRoutine(InvokeDelayEndEvents());
    } else if (isTournamentLevel) {
        EndTournamentRun();
    } else if (hud) {
        if (everyTargetDown) {
            hud->EnableSuccessEndText();
            if (playConfittyAtTheEnd) hud->playConfittyDelay = true;
        } else {
            hud->EnableFailEndText();
        }
        // A win, or a level without the bullet camera, waits endPanelDelya; a lost bullet-camera
        // level waits the fixed 2 seconds.
        hud->ShowLevelEndPanel(levelIsSuccess || !haveEndSlowMotion ? endPanelDelya
                                                                    : kLostBulletCameraPanelDelay);
    }
    if (sniperWobble) sniperWobble->SetEnabled(false);
    Show(playerCrossHair, false);
    if (turnOffScript) SetEnabled(false);
}

// Records the win before successEvent fires, then takes the same three ways as LevelEnd. It
// switches the gun off whatever turnOffScript says, and does not fire levelEndEvent.
void PlayerShooting::successLevelEnd() {
    levelComplete = true;
    levelIsSuccess = true;
    successEvent.Fire();
    UIManager* hud = Hud();
    if (playConfittyAtTheEnd && hud) hud->playConfittyDelay = true;
    if (stagesAfterShooting) {
        StartRoutine(InvokeDelayEndEvents());
    } else if (isTournamentLevel) {
        EndTournamentRun();
    } else if (hud) {
        hud->EnableSuccessEndText();
        hud->playConfittyDelay = true;
        hud->ShowLevelEndPanel(endPanelDelya);
    }
    Show(playerCrossHair, false);
    SetEnabled(false);
}

// The clock is stopped even when there is no HUD to show the board.
void PlayerShooting::EndTournamentRun() const {
    if (UIManager* hud = Hud()) {
        hud->ShowTournamentLeaderBoard(kBoardDelay, true);
        hud->FillProgressBar(kBarStep);
    }
    if (TrainingTime::trainingTime) TrainingTime::trainingTime->StopTime();
}

// --- Magazine and reload

void PlayerShooting::FillMagazine() {
    bulletLeftInMagazine = magazineSize;
    // The count is filled in any case; the panel and its number appear only when the HUD has that
    // panel.
    if (UIManager* hud = Hud(); hud && hud->M16bulletPanel) {
        hud->M16bulletPanel->SetActive(true);
        ShowMagazine();
    }
}

void PlayerShooting::ShowMagazine() const {
    if (UIManager* hud = Hud()) ShowText(hud->bulletCount, Format::Int(bulletLeftInMagazine));
}

void PlayerShooting::StartReloading() {
    PlayReloadAnimation();
    // The same gunReloadTime drives the timer widget, so the fill reaches full about when the gun
    // is ready again.
    Schedule("ReloadingComplete", gunReloadTime, &PlayerShooting::ReloadingComplete);
}

void PlayerShooting::PlayReloadAnimation() {
    if (relodeClip && AudioSource) AudioSource->PlayOnce(relodeClip);
    StartTimerUI(gunReloadTime);
}

// Ends what NoOfBulletShot began: the magazine is full, needToReload is down and the gun may fire,
// whether or not gunDelay has run out.
void PlayerShooting::ReloadingComplete() {
    bulletLeftInMagazine = magazineSize;
    ShowMagazine();
    needToReload = false;
    CanShoot = true;
}

// Despite its name this plays the firing animation "Shoot"; the reload animation "Relode" is
// started in NoOfBulletShot.
void PlayerShooting::PlayRelodeAnimation() {
    if (gunAnimator) gunAnimator->Play("Shoot");
    if (aimType == FireMode::Hold)
        GunShellRemove();
    else
        Schedule("GunShellRemove", kShellDelay, &PlayerShooting::GunShellRemove);
    if (gunRecoil) gunRecoil->Play();
}

// --- The timer widget

void PlayerShooting::TakeTimerWidgets(const Ref<GameObject>& widget, const Ref<Image>& fill,
                                      const Ref<Text>& text) {
    reloadUI = widget;
    reloadFillImage = fill;
    reloadText = text;
}

void PlayerShooting::StartTimerUI(float seconds) {
    if (!reloadUI || !reloadFillImage) {
        Log::Error("PlayerShooting: no timer widget to show");
        return;
    }
    // Comes after the widget check, so a gun without a timer widget keeps its crosshair instead of
    // losing it with no timer to bring it back.
    ToggleCrossHair(false);
    if (!reloadTimeText && reloadText) reloadText->Owner().SetActive(false);
    reloadUI->SetActive(true);
    reloadFillImage->fillAmount = 0;
    ShowText(reloadText, TimerText(seconds));
    // An earlier timer is stopped first, or two tweens would drive the same fill image.
    timerUITween.Kill();
    // The callbacks run in later frames, when the gun may be gone, so they hold a Ref and test it
    // before each use.
    Ref<PlayerShooting> self = this;
    // Shared ownership lets the countdown outlive this call; the update callback lowers the same
    // number frame after frame.
    auto remaining = std::make_shared<float>(seconds);
    timerUITween = Tween::Fill(*reloadFillImage, 1, seconds)
                       .SetEase(Ease::Linear)
                       .OnUpdate([self, remaining] {
                           if (!self) return;
                           *remaining -= Time::Delta();
                           // The last frame can carry the countdown below zero, so the text is
                           // held at 0.
                           ShowText(self->reloadText, TimerText(std::max(0.f, *remaining)));
                       })
                       .OnComplete([self] {
                           if (!self) return;
                           Show(self->reloadUI, false);
                           // A level that ended during the reload has already hidden the
                           // crosshair, and it must stay hidden.
                           if (!self->levelComplete) self->ToggleCrossHair(true);
                           if (self->reloadFillImage) self->reloadFillImage->fillAmount = 0;
                       });
}

// Leaves the crosshair as it is, so a caller that cuts a timer short has to show it again itself.
void PlayerShooting::StopTimerUI() {
    timerUITween.Kill();
    Show(reloadUI, false);
    if (reloadFillImage) reloadFillImage->fillAmount = 0;
}

void PlayerShooting::ToggleCrossHair(bool shown) {
    // The missile launcher's crosshair is left alone by the timer.
    if (guntype == Guntype::Missilmissilelauncher) return;
    Show(crosshairType == CrossHairType::Canvas ? playerCrossHair : worldCrossHair, shown);
}

// --- Timed lists

Routine PlayerShooting::InvokeStartEvents() {
    co_await PlayDelayEvents(startEvents);
}

Routine PlayerShooting::InvokeDelayStartEvents() {
    co_await PlayDelayEvents(startLevelShootingEvents);
}

Routine PlayerShooting::InvokeDelayMidLevelEvents() {
    co_await PlayDelayEvents(midLevelShootingEvents);
}

Routine PlayerShooting::InvokeDelayMoreMidLevelEvents(int value) {
    if (!canCalledMidevents) co_return;
    canCalledMidevents = false;
    // The index is kept for the whole walk, so a change of currentMidLevelEvent during a wait does
    // not switch to another list halfway.
    const int index = currentMidLevelEvent;
    auto inList = [this, index] { return index >= 0 && index < static_cast<int>(moreMidLevelEvents.size()); };
    if (!inList() || moreMidLevelEvents[static_cast<size_t>(index)].callAfterEmemyDied != value) co_return;
    // Walked over the gun's own entries, so that StopCallingMidMoreEvent silences a walk under way.
    for (size_t step = 0;
         inList() && step < moreMidLevelEvents[static_cast<size_t>(index)].midLevelEvents.size(); ++step) {
        const float delay = moreMidLevelEvents[static_cast<size_t>(index)].midLevelEvents[step].delayTime;
        if (delay > 0) co_await Wait(delay);
        // The list may have changed during the wait, so both bounds are tested again before the
        // entry is used.
        if (!inList() || step >= moreMidLevelEvents[static_cast<size_t>(index)].midLevelEvents.size()) break;
        moreMidLevelEvents[static_cast<size_t>(index)].midLevelEvents[step].DelayEvents.Fire();
    }
    // Moves on only after the last entry has fired; until then the next list cannot come due.
    ++currentMidLevelEvent;
}

Routine PlayerShooting::InvokeDelayEndEvents() {
    // The end can be asked for more than once; the flag lets the stage events play a single time.
    if (isStageEvetCall) co_return;
    isStageEvetCall = true;
    co_await PlayDelayEvents(stagesAfterShootingEvents);
    if (!isTournamentLevel) co_return;
    // The board waits until every stage event has played. The HUD is looked up here, after the
    // wait, and not before it.
    if (UIManager* hud = Hud()) hud->ShowTournamentLeaderBoard(kBoardDelay, true);
    if (TrainingTime::trainingTime) TrainingTime::trainingTime->StopTime();
}

// Empties the events but keeps the entries: a walk under way still sits out its delays, fires
// nothing more from this list and then steps to the next one. The cleared events do not come back
// for a later walk.
void PlayerShooting::StopCallingMidMoreEvent() {
    if (currentMidLevelEvent < 0 || currentMidLevelEvent >= static_cast<int>(moreMidLevelEvents.size())) {
        Log::Error("PlayerShooting: no further mid list " + Format::Int(currentMidLevelEvent) +
                   " to silence");
        return;
    }
    for (DelayEvent& entry : moreMidLevelEvents[static_cast<size_t>(currentMidLevelEvent)].midLevelEvents)
        entry.DelayEvents.Clear();
}

// Resets the number only. Soldiers already marked countedByGun stay marked and will not count
// again, and the HUD keeps its old figures.
void PlayerShooting::ResetManualTarget() {
    manualTargetShoot = 0;
}

// No end test happens here; a new total at or below the current count takes effect with a later
// shot.
void PlayerShooting::SetNoOfTarget(int value) {
    totalTargetsToShoot = value;
}

// --- The bullet camera

bool PlayerShooting::IsBulletCameraShot(const RayHit& shot) const {
    // Has to be asked before the shot is counted: with 5 targets it holds while 4 are down, and no
    // longer once the fifth is added.
    if (!haveEndSlowMotion || manualTargetShoot != totalTargetsToShoot - 1) return false;
    return (shot.object && shot.object->CompareTag("ManualTarget")) ||
           (shot.collider && shot.collider->Owner().CompareTag("HeadShot"));
}

void PlayerShooting::RideLastBullet(GameObject& trail) {
    if (dollyTrack) {
        dollyTrack->SetParent(&trail.GetTransform(), false);
        dollyTrack->SetLocalPosition(Vector3::Zero());
    }
    if (UIManager* hud = Hud()) Show(hud->zoomButton, false);
    Show(globalVolume, false);
}

// Called with the totals already updated. Either the last target is down and the view returns to
// the player after a second, or the shots ran out with targets left and the scope view is taken up
// through Zoomcamera.
void PlayerShooting::BulletCameraArrival() {
    if (manualTargetShoot >= totalTargetsToShoot) {
        Schedule("AssignPlayerCameraDelay", kPlayerCameraBack, &PlayerShooting::AssignPlayerCameraDelay);
        if (cameraRigControl) {
            Follow(npcCamera, nullptr);
            ShakeActiveView(cameraRigControl);
        }
    }
    if (noOfbulletShot >= totalBulletToShoot && manualTargetShoot < totalTargetsToShoot) Zoomcamera();
}

GameObject* PlayerShooting::LevelCamera(int i) const {
    const CameraManager* list = GameManager::instance ? GameManager::instance->cameraManager.Get() : nullptr;
    if (!list) {
        Log::Error("PlayerShooting: the level has no camera list for camera " + Format::Int(i));
        return nullptr;
    }
    return list->GetCamera(i);
}

void PlayerShooting::AssignLevelCamera(int i) const {
    // A camera that was found proves that both GameManager and its camera list exist, so the chain
    // needs no further test.
    if (LevelCamera(i)) GameManager::instance->cameraManager->AssignCamera(i);
}

// Sets follow and look-at together; a null target releases the camera, which then keeps to its
// place.
void PlayerShooting::Follow(int camera, Transform* target) const {
    GameObject* object = LevelCamera(camera);
    if (!object) return;
    auto* view = object->Get<VirtualCamera>();
    if (!view) {
        Log::Error("PlayerShooting: camera " + Format::Int(camera) + " cannot follow a target");
        return;
    }
    view->follow = target;
    view->lookAt = target;
}

// Lets go of the bullet before switching to the target's camera, so the bullet camera no longer
// holds a trail that is about to be removed.
void PlayerShooting::StopCameraMovemnt() {
    Follow(bulletCameraNumber, nullptr);
    AssignLevelCamera(npcCamera);
}

void PlayerShooting::AssignPlayerCameraDelay() {
    AssignLevelCamera(playerCamera);
}

void PlayerShooting::ShootInSlowMotion(Transform& enemy) {
    ScriptedKill(enemy, true);
}

void PlayerShooting::ShootInSlowMotionWithoutPlayerCamera(Transform& enemy) {
    ScriptedKill(enemy, false);
}

// Flies a single staged shot with the bullet camera behind it. It touches neither the shot counter
// nor the target count, so it cannot end the level by itself.
void PlayerShooting::ScriptedKill(Transform& enemy, bool withPlayerCamera) {
    // Without a muzzle object the shot starts from the gun component's own transform.
    const Vector3 muzzle = bulletPoint ? bulletPoint->GetTransform().Position() : GetTransform().Position();
    const Quaternion aim = bulletPoint ? bulletPoint->GetTransform().Rotation() : GetTransform().Rotation();
    GameObject* shot = Spawn(bullet, muzzle, aim);
    if (!shot) return;
    if (!withPlayerCamera) {
        // The version without the player camera swaps trails: the shot's own streak goes off and
        // the one on its second child, if there is one, comes on.
        if (auto* streak = shot->Get<TrailRenderer>()) streak->SetEnabled(false);
        if (shot->GetTransform().ChildCount() >= 2)
            if (auto* second = shot->GetTransform().Child(1)->Owner().Get<TrailRenderer>())
                second->Owner().SetActive(true);
    }
    Ref<PlayerShooting> self = this;
    Ref<GameObject> flying = shot;
    Ref<Transform> target = &enemy;
    // The end point is read once, at launch; an enemy that moves during the 3 seconds is not
    // followed.
    Tween::Move(shot->GetTransform(), enemy.Position(), kScriptedKillSeconds)
        .SetEase(Ease::Linear)
        .OnUpdate([self, flying] {
            if (!self || !self->dollyTrack || !flying) return;
            self->dollyTrack->SetParent(&flying->GetTransform(), false);
            self->dollyTrack->SetLocalPosition(flying->GetTransform().LocalPosition() +
                                               self->dollyTrackDistance);
        })
        .OnComplete([self, flying, target, withPlayerCamera] {
            if (!self) return;
            // The shot is removed even when the enemy is already gone; the effect, the shake and
            // the fall need the enemy and come after that test.
            Destroy(flying);
            if (!target) return;
            if (!self->disableHitEffect) Spawn(self->hitEffect, target->Position());
            if (self->cameraRigControl) {
                self->Follow(self->npcCamera, nullptr);
                ShakeActiveView(self->cameraRigControl);
            }
            if (auto* fall = target->Owner().GetInParent<Animator>()) fall->Play("FrontDeath");
            if (withPlayerCamera)
                self->Schedule("AssignPlayerCameraDelay", kScriptedPlayerCameraBack,
                               &PlayerShooting::AssignPlayerCameraDelay);
        });
    AssignLevelCamera(bulletCameraNumber);
    Follow(bulletCameraNumber, &shot->GetTransform());
    Schedule("StopCameraMovemnt", kScriptedKillSeconds - cameraChangeTime,
             &PlayerShooting::StopCameraMovemnt);
}

// Points the target's camera ahead of the finish and clears arrangeBulletCameraOnce, so
// EndOfTargets keeps this choice.
void PlayerShooting::ArrangeNpcCameraforSlowmotion(Transform& enemy) {
    if (AudioSource) AudioSource->PlayOnce(AudioSource->clip);
    Follow(npcCamera, &enemy);
    arrangeBulletCameraOnce = false;
}

void PlayerShooting::ActivateSlowMotion() {
    // ResumeTime does not clear slowMotion, so a second call has no effect while the flag stands.
    if (slowMotion) return;
    slowMotion = true;
    owesTimeScale_ = true;
    Time::SetScale(kSlowMotionScale);
}

// Sets normal speed outright rather than the scale that held before, and clears the debt that
// ActivateSlowMotion noted.
void PlayerShooting::ResumeTime() {
    owesTimeScale_ = false;
    Time::SetScale(1);
}

}  // namespace drillmoor
