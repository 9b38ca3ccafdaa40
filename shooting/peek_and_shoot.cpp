/*
 * Leads a player through cover with two cycles: a press leans him out and readies the gun, a
 * release brings him back, and MoveToNextCover sends him to the next entry of coverData. In the
 * first, onClickEventCall marks a started lean and isPeeking a finished one, and both are cleared
 * on the way back. The second switches this behaviour off for the run and on again at arrival,
 * where the cameras and the aiming limits are set for the new side. coverIndex names the cover to
 * run to and goes up after arrival.
 */
#include "shooting/peek_and_shoot.h"

#include <string>

#include "core/camera_manager.h"
#include "core/game_manager.h"
#include "core/input_manager.h"
#include "core/ui_manager.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/tween.h"
#include "shooting/player_shooting.h"

namespace drillmoor {

namespace {

CameraManager* LevelCameras() {
    GameManager* game = GameManager::instance.Get();
    return game ? game->cameraManager.Get() : nullptr;
}

void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void PeekAndShoot::OnActivated() {
    if (InputManager* input = InputManager::instance.Get()) {
        input->Tap.Add(this, &PeekAndShoot::OnTap);
        input->Release.Add(this, &PeekAndShoot::OnRelease);
    }
    if (useSavedDiraction && anim) anim->SetBool("IsTakingLeftCover", GetPlayerCoverBool());
}

void PeekAndShoot::OnDeactivated() {
    if (InputManager* input = InputManager::instance.Get()) {
        input->Tap.Remove(this, &PeekAndShoot::OnTap);
        input->Release.Remove(this, &PeekAndShoot::OnRelease);
    }
    StopRoutine(OnReleaseCoroutine);
}

void PeekAndShoot::OnFirstFrame() {
    if (UIManager* hud = UIManager::instance.Get()) hud->isPeekAndShootLevel = true;
}

void PeekAndShoot::OnTap(Vector2) {
    PeekIn();
}

void PeekAndShoot::OnRelease(Vector2) {
    PeekOut();
}

// --- The peek cycle

void PeekAndShoot::PeekIn() {
    // The handle is kept once a return was started, so every press after it says so.
    if (OnReleaseCoroutine.IsValid()) {
        Log::Info("Stop");
        StopRoutine(OnReleaseCoroutine);
    }
    // A press during the return's delay skips this block, as the lean never ended. With
    // PeekOutDelay 0.5, a release at 0 and a press at 0.3 he simply stays out, without a second
    // round of events or delay.
    if (!onClickEventCall) {
        onClickEventCall = true;
        OnClickEvents.Fire();
        OnClickDelayEventCoroutine = StartRoutine(CallOnClickDelayEvents());
        SetShown(peekInCamera.Get(), true);
        SetShown(peekOutCamera.Get(), false);
        if (anim) anim->SetTrigger("PeekIn");
    }
    if (UIManager* hud = UIManager::instance.Get()) hud->isPeeking = true;
}

Routine PeekAndShoot::CallOnClickDelayEvents() {
    co_await Wait(onClickDelay);
    DelayedOnClickEvents.Fire();
    isPeeking = true;
    SetGunEnabled(true);
}

void PeekAndShoot::PeekOut() {
    // Until onClickDelay has passed since the press, isPeeking is still false and a release starts
    // no return.
    if (!isPeeking) return;
    // An earlier release may still be waiting; two returns would trigger PeekOut twice.
    StopRoutine(OnReleaseCoroutine);
    OnReleaseCoroutine = StartRoutine(ReturnToCover());
    if (UIManager* hud = UIManager::instance.Get()) hud->isPeeking = false;
}

Routine PeekAndShoot::ReturnToCover() {
    if (!playerChangingCovers) co_await Wait(PeekOutDelay);
    if (anim) anim->SetTrigger("PeekOut");
    // Both flags fall before OnReleaseEvents fires, so whoever hears it finds a new lean possible.
    isPeeking = false;
    onClickEventCall = false;
    OnReleaseFunction();
}

void PeekAndShoot::OnReleaseFunction() {
    SetShown(peekInCamera.Get(), false);
    SetShown(peekOutCamera.Get(), true);
    OnReleaseEvents.Fire();
    SetGunEnabled(false);
}

void PeekAndShoot::ReleaseBeforePeekComplete() {
    OnReleaseFunction();
    // Otherwise the pending lean would still enable the gun and set isPeeking after the return to
    // the cover camera.
    StopRoutine(OnClickDelayEventCoroutine);
}

Routine PeekAndShoot::CallOnReleaseDelayEvents() {
    co_await Wait(onReleaseDelay);
    DelayOnReleaseEvents.Fire();
    SetGunEnabled(false);
}

void PeekAndShoot::ResetBoolFlag() {
    isPeeking = false;
    onClickEventCall = false;
}

// --- The cover side

void PeekAndShoot::ChooseDiraction(bool left) {
    if (anim) anim->SetBool("IsTakingLeftCover", left);
}

void PeekAndShoot::AssignPlayerCoverBool(bool left) {
    ChooseDiraction(left);
    SavePlayerLeftCoverBool(left);
}

void PeekAndShoot::SavePlayerLeftCoverBool(bool left) {
    Settings::SetInt(kLeftCoverKey, left ? 1 : 0);
}

bool PeekAndShoot::GetPlayerCoverBool() const {
    // Left is stored as 1. With nothing saved the default 0 reads as the other side.
    return Settings::GetInt(kLeftCoverKey, 0) == 1;
}

void PeekAndShoot::ChangePeekOutCamera(GameObject* camera) {
    peekOutCamera = camera;
}

// --- The run to the next cover

void PeekAndShoot::MoveToNextCover() {
    // coverIndex goes up at each arrival, so with three covers, 0 to 2, the call after the third
    // arrival ends here with 3.
    if (coverIndex < 0 || coverIndex >= static_cast<int>(coverData.size())) {
        Log::Error("PeekAndShoot: " + Owner().name + " has no cover " + std::to_string(coverIndex) +
                   " to run to");
        return;
    }
    playerChangingCovers = true;
    StartRoutine(NextCover());
}

Routine PeekAndShoot::NextCover() {
    const int index = coverIndex;
    WhenStartMoveing();
    StopRoutine(OnReleaseCoroutine);
    co_await Wait(coverData[index].waitingTime);
    // The reference is taken after the wait, so a change to coverData meanwhile cannot leave it
    // dangling. CameraTransition waits several times and works on a copy.
    const CoverData& cover = coverData[index];
    if (!navAgent || !cover.coverTransform) {
        Log::Error("PeekAndShoot: " + Owner().name + " has no agent or no place for cover " +
                   std::to_string(index));
        co_return;
    }
    // Without a path the agent reads 0 left to go, which would pass for an arrival where he stands.
    if (!navAgent->SetDestination(cover.coverTransform->Position())) {
        Log::Error("PeekAndShoot: " + Owner().name + " finds no way to cover " + std::to_string(index));
        co_return;
    }
    if (runningSound) runningSound->Play();
    if (anim) anim->SetTrigger(cover.sneak ? "Sneek" : "Run");
    navAgent->speed = cover.playerSpeed;
    // An older check still running could raise coverIndex a second time for one arrival.
    StopRoutine(CheckForRemainingDistance);
    CheckForRemainingDistance = StartRoutine(CheckDistance());
}

void PeekAndShoot::WhenStartMoveing() {
    OnReleaseEvents.Fire();
    SetGunMayShoot(false);
    SetEnabled(false);
    StartRoutine(PlayDelayEvents(OnStartMoving));
    StartRoutine(CameraTransition(coverIndex));
}

Routine PeekAndShoot::CameraTransition(int index) {
    const CoverData cover = coverData[index];
    // The waits add up: with 1 second to start and cuts of 0.5 and 2, the cameras change at 1.5
    // and 3.5 seconds.
    co_await Wait(cover.waitForCameraTransitionToStart);
    if (!cover.startingRun && anim) anim->SetTrigger("PeekOut");
    for (const CameraTransitions& cut : cover.transitions) {
        co_await Wait(cut.transitionDelay);
        if (CameraManager* cameras = LevelCameras()) cameras->AssignCamera(cut.cameraNumber);
    }
}

Routine PeekAndShoot::CheckDistance() {
    isReached = false;
    while (!isReached) {
        co_await Wait(kDistanceCheckInterval);
        if (!navAgent || navAgent->RemainingDistance() >= kReachedDistance) continue;
        WhenStopMoveing();
        if (anim && lavelHasCoverChanging) {
            // coverIndex still names the cover just reached; raising it before this would set up
            // the next one.
            SetUpReachedCover(coverData[coverIndex]);
        } else if (anim) {
            anim->SetTrigger("Idle");
        }
        ++coverIndex;
        isReached = true;
    }
}

void PeekAndShoot::WhenStopMoveing() {
    playerChangingCovers = false;
    SetGunMayShoot(true);
    SetEnabled(true);
    StartRoutine(PlayDelayEvents(OnReached));
}

void PeekAndShoot::SetUpReachedCover(const CoverData& cover) {
    isPeeking = false;
    onClickEventCall = false;
    // anim must be set here; CheckDistance has tested it before the call.
    anim->SetTrigger("Idle");
    AssignPlayerCoverBool(cover.isLeftCover);
    if (useSavedDiraction) anim->SetBool("IsTakingLeftCover", GetPlayerCoverBool());
    if (cover.coverTransform) {
        Tween::RotateTo(anim->GetTransform(), cover.coverTransform->Rotation(), kCoverTurnSeconds)
            .LinkTo(*this)
            .OnComplete([this] {
                for (const Ref<CameraMovement>& aim : levelCameraWhichRotates)
                    if (aim) aim->UpdateIncrimentValues();
            });
    }
    peekInCamera = cover.isLeftCover ? leftPeekInCamera : rightPeekInCamera;
    if (CameraMovement* aim = rightLeftCamera.Get()) {
        aim->YRptationClam = cover.rightRotation;
        aim->NegativeYRotationClam = cover.leftRotation;
        aim->UpdateIncrimentValues();
    }
    if (runningSound) runningSound->Stop();
    // A cover without cuts keeps the in-cover camera it has.
    if (!cover.transitions.empty()) {
        // The last cut's camera becomes the one for staying in cover, so the next return from a
        // lean ends on the view the run ended with.
        if (CameraManager* cameras = LevelCameras())
            peekOutCamera = cameras->GetCamera(cover.transitions.back().cameraNumber);
    }
}

void PeekAndShoot::SetGunEnabled(bool enabled) {
    if (PlayerShooting* gun = shooting.Get()) gun->SetEnabled(enabled);
}

void PeekAndShoot::SetGunMayShoot(bool mayShoot) {
    if (PlayerShooting* gun = shooting.Get()) gun->youHaveToShoot = mayShoot;
}

}  // namespace drillmoor
