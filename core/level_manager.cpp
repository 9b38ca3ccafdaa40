/*
 * Runs a staged level from its first stage to its end panel. NextStage starts NextStageEnum, which
 * hides the current stage, waits, then either shows the next one and starts its timed events or
 * calls EndLevel. With a player in the level the end goes through the scheduled
 * DelayInMovingCamera; without one the panel is asked for directly. currentStage is the shared
 * position, and advancing_ keeps two advances from overlapping. Apart from the stages, the overlay
 * texture is made at the first frame and bound to the customised material, and the HUD's gun
 * reward action writes the gun's store keys.
 */
#include "core/level_manager.h"

#include <array>

#include "core/game_manager.h"
#include "core/scene_objects.h"
#include "core/ui_manager.h"
#include "platform/log.h"
#include "platform/material.h"
#include "platform/text_format.h"
#include "platform/texture.h"
#include "platform/typed_settings.h"

namespace drillmoor {

namespace {

// Indexed by the value of GunSkins, so the order here must follow the enumeration. The names
// become part of saved keys, so changing a spelling would orphan what players have already stored.
constexpr std::array<std::string_view, 8> kGunSkinNames{"Pistol", "Rifle", "Shotgun", "M16",
                                                        "Sniper", "Ump",   "Bazooka", "Grenade"};
constexpr int kGunStoreVariants = 6;
constexpr std::string_view kOverlayProperty = "_OverlayChangeTexture";
// The fill kernel's thread groups cover ten texels a side.
constexpr int kOverlayFillGroups = LevelManager::kOverlaySize / 10;

// A stage's camera is held by its transform.
void ShowCamera(const Ref<Transform>& camera, bool active) {
    if (camera) camera->Owner().SetActive(active);
}

// Logs a missing HUD and still returns the empty pointer, so callers have to test the result
// before using it.
UIManager* LevelHud(std::string_view forWhat) {
    if (!UIManager::instance) Log::Error("LevelManager: no level HUD for " + std::string(forWhat));
    return UIManager::instance.Get();
}

}  // namespace

// Marks an advance under way and clears the mark however it ends, also when its routine is stopped half-way.
// A stage may run the advance on its own component, so the manager may be gone by then.
struct LevelManager::AdvanceUnderWay {
    explicit AdvanceUnderWay(LevelManager& owner) : manager(&owner) { manager->advancing_ = true; }
    ~AdvanceUnderWay() {
        if (manager) manager->advancing_ = false;
    }
    // A copy would clear the mark when it was destroyed, while the first guard still stood for a
    // running advance.
    AdvanceUnderWay(const AdvanceUnderWay&) = delete;
    AdvanceUnderWay& operator=(const AdvanceUnderWay&) = delete;

    Ref<LevelManager> manager;
};

std::string_view GunSkinName(GunSkins gun) {
    // A negative value turns into a huge unsigned index, so the single upper bound check rejects
    // it as well.
    const auto index = static_cast<size_t>(gun);
    return index < kGunSkinNames.size() ? kGunSkinNames[index] : std::string_view{};
}

void LevelManager::OnCreated() {
    // The first manager keeps the slot; a later one removes itself and leaves `instance`
    // untouched.
    if (instance) {
        Destroy(this);
        return;
    }
    instance = this;
}

void LevelManager::OnActivated() {
    // Without a HUD at activation nothing is subscribed, and it is not tried again before the next
    // activation. OnDeactivated takes the same handler off, so the HUD does not keep calling a
    // disabled manager.
    if (UIManager::instance)
        UIManager::instance->gunRewardAction.Add(this, &LevelManager::EnableAllGunSkinAtStore);
}

void LevelManager::OnDeactivated() {
    if (UIManager::instance)
        UIManager::instance->gunRewardAction.Remove(this, &LevelManager::EnableAllGunSkinAtStore);
}

void LevelManager::OnFirstFrame() {
    if (hasTextureCustomisations) CreateOverlay();
}

void LevelManager::CreateOverlay() {
    overlayTexture = std::make_unique<RenderTexture>("overlayTexture", kOverlaySize, kOverlaySize);
    // A preset picture wins over the compute fill. With neither, the error is logged but the
    // texture is still bound below.
    if (preloadOverlayTexture) {
        Textures::CopyScaled(*preloadOverlayTexture, *overlayTexture);
    } else if (computeShader) {
        computeShader->BindTexture(kOverlayFillKernel, kOverlayFillTexture, *overlayTexture);
        computeShader->Dispatch(kOverlayFillKernel, kOverlayFillGroups, kOverlayFillGroups, 1);
    } else {
        Log::Error("LevelManager: neither an overlay picture nor a compute program to fill the overlay");
    }
    if (!customisingRenderer) return;
    std::shared_ptr<Material> material;
    // The sign is tested before the cast, because -1 as size_t would become an enormous index. A
    // negative index leaves `material` empty and ends in the error below.
    if (customisingMaterialIndex >= 0)
        material = customisingRenderer->OwnMaterial(static_cast<size_t>(customisingMaterialIndex));
    if (!material) {
        Log::Error("LevelManager: the customising renderer has no material " +
                   Format::Int(customisingMaterialIndex));
        return;
    }
    material->SetTexture(kOverlayProperty, overlayTexture.get());
}

void LevelManager::NextStage() {
    StartRoutine(NextStageEnum());
}

Routine LevelManager::NextStageEnum() {
    if (!GameManager::instance || !GameManager::instance->multipleLevels) co_return;
    // During the wait currentStage still names the stage being left, so a second call would hide
    // it again and count it twice. This check drops the call instead of queueing it.
    if (advancing_) co_return;
    const int count = static_cast<int>(stagesRef.size());
    // Past the last stage the level is already on its way to the end panel.
    if (currentStage == count) co_return;
    // Together with the check above, this leaves only 0 to count - 1, so indexing stagesRef below
    // stays in range.
    if (currentStage < 0 || currentStage > count) {
        Log::Error("LevelManager: no stage " + Format::Int(currentStage) + " of " + Format::Int(count));
        co_return;
    }
    bool stageShown = false;
    {
        const AdvanceUnderWay advance(*this);
        const StageInformation& leaving = stagesRef[currentStage];
        Show(leaving.stageRef, false);
        ShowCamera(leaving.cameraRef, false);
        co_await Wait(leaving.delay);
        // The guard's reference is tested before any member is touched, since the manager may have
        // been destroyed during the wait.
        if (!advance.manager) co_return;
        // With three stages, leaving stage 1 gives 2, which is shown; leaving stage 2 gives 3,
        // which equals the size, so stageShown stays false and EndLevel runs.
        ++currentStage;
        stageShown = currentStage < static_cast<int>(stagesRef.size());
        if (stageShown) ShowStage(stagesRef[currentStage]);
    }
    // The advance is over before the new stage's list starts, so an entry of 0 s may move on at once.
    if (stageShown)
        StartRoutine(PlayDelayEvents(stagesRef[currentStage].DelaySequenceEvents));
    else
        EndLevel();
}

void LevelManager::ShowStage(const StageInformation& stage) {
    Show(stage.stageRef, true);
    ShowCamera(stage.cameraRef, true);
    // The disable list is applied last, so an object named in both lists ends up hidden.
    ShowAll(stage.objectToEnable, true);
    ShowAll(stage.objectToDisable, false);
}

void LevelManager::EndLevel() {
    // With a player, the confetti and panel are left to the closing shot, which runs after
    // endEventDelay seconds.
    if (havePlayer) {
        Schedule("DelayInMovingCamera", endEventDelay, &LevelManager::DelayInMovingCamera);
        return;
    }
    if (UIManager* hud = LevelHud("the level end")) {
        hud->playConfittyDelay = true;
        hud->ShowLevelEndPanel(levelEndScreenDelay);
    }
}

// Jumps straight to the state currentStage describes, without a wait and without starting the
// stage's timed events. When currentStage is past the last stage, no index matches and everything
// is hidden.
void LevelManager::TurnOnNextStageDelay() {
    for (int k = 0; k < static_cast<int>(stagesRef.size()); ++k) {
        const StageInformation& stage = stagesRef[k];
        if (k == currentStage) {
            ShowStage(stage);
        } else {
            Show(stage.stageRef, false);
            ShowCamera(stage.cameraRef, false);
        }
    }
}

void LevelManager::DelayInMovingCamera() {
    levelEndSequenceStartEvent.Fire();
    Schedule("PlayEndAudioClip", delayInAudio, &LevelManager::PlayEndAudioClip);
    if (endCamera) {
        // currentStage is one past the final stage by now: after three stages it is 3, so the
        // camera to switch off belongs to stage 2. The range check covers a shot started before
        // any stage was finished.
        const int last = currentStage - 1;
        if (last >= 0 && last < static_cast<int>(stagesRef.size()))
            ShowCamera(stagesRef[last].cameraRef, false);
        else
            Log::Error("LevelManager: the closing shot has no last stage " + Format::Int(last));
        endCamera->SetActive(true);
    }
    if (objectToMove) {
        Transform& shown = objectToMove->GetTransform();
        // The parent is set first because the position and rotation that follow are relative to
        // it. Zero and identity then put the object exactly on the parent's origin, facing as the
        // parent does.
        shown.SetParent(parentObject ? &parentObject->GetTransform() : nullptr, false);
        shown.SetLocalPosition(Vector3::Zero());
        shown.SetLocalRotation(Quaternion::Identity());
        // Without the override the object keeps the local scale it has after the change of parent.
        if (overrideParentScale) shown.SetLocalScale(localScaleForGunInspection);
    }
    if (playerAnimator) playerAnimator->Play(levelEndAnimationName);
    if (UIManager* hud = LevelHud("the closing shot")) {
        // A second ahead of the panel; with a panel due within a second, a second into the shot.
        if (delayConfitty)
            hud->PlayConfittyDiractly(levelEndScreenDelay < 1 ? 1 : levelEndScreenDelay - 1);
        else
            hud->playConfitty = true;
        hud->ShowLevelEndPanel(levelEndScreenDelay);
    }
    ShowAll(objectToEnable, true);
    ShowAll(objectToDisable, false);
}

void LevelManager::PlayEndAudioClip() {
    if (!endDialogueAudioSource) return;
    // The clip is chosen when the line is due, not at level start. With no saved "IsMale" the
    // female clip plays.
    endDialogueAudioSource->clip = TypedSettings::GetBool("IsMale", false) ? maleAudioClip : femaleAudioClip;
    endDialogueAudioSource->Play();
}

void LevelManager::EnableAllGunSkinAtStore() {
    const std::string gun(GunSkinName(gunSkins));
    // An empty name would write keys belonging to no gun, so the reward stops here.
    if (gun.empty()) {
        Log::Error("LevelManager: no gun " + Format::Int(static_cast<int>(gunSkins)) + " for the gun reward");
        return;
    }
    // One false per store variant marks it as not locked; both lists get the same six entries.
    const std::vector<bool> locked(kGunStoreVariants, false);
    TypedSettings::SetList(gun + " GunListRewardedUnlock", locked);
    TypedSettings::SetList(gun + " GunList", locked);
    // This key has no space after the gun name, unlike the two lists: "Pistol GunList" but
    // "PistolUnlockAdWatched". The spelling must match what is already saved.
    TypedSettings::SetBool(gun + "UnlockAdWatched", true);
}

}  // namespace drillmoor
