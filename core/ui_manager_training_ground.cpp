// The training ground's screens of the HUD: the weapons' points, the end-of-drill reveal and points
// leaderboard, the pistol skill's look on continue, the target options and the exit event.

#include "core/game_manager.h"
#include "core/scene_objects.h"
#include "core/stored_counts.h"
#include "core/ui_manager.h"
#include "core/weapon_skill_rewards.h"
#include "platform/log.h"
#include "platform/sdk.h"
#include "platform/settings.h"
#include "platform/text_format.h"
#include "platform/tween.h"
#include "platform/typed_settings.h"
#include "platform/ui/text.h"

namespace drillmoor {

namespace {
constexpr float kRevealAt = 0.5f;
// Has to equal kRevealAt: a shorter lead would make the routine read turnOnTrainingLeaderboard
// before the reveal has set it.
constexpr float kBoardLead = 0.5f;
constexpr float kBoardAfterReveal = 3.8f;  // the reveal: 0.3 s in, 3 s shown
constexpr float kBoardWithoutReveal = 0.5f;
constexpr float kBoardScale = 0.2f;
constexpr float kContinueButtonDelay = 1;

void ScaleIn(const Ref<GameObject>& object) {
    if (!object) return;
    object->SetActive(true);
    Tween::Scale(object->GetTransform(), 1.f, kBoardScale);
}

void ScaleOutAndHide(const Ref<GameObject>& object) {
    if (!object) return;
    // The callback runs 0.2 seconds later, when the caller's reference may be gone, so it holds a
    // Ref of its own and tests whether the object still exists.
    Ref<GameObject> target = object;
    Tween::Scale(object->GetTransform(), 0.f, kBoardScale).OnComplete([target] {
        if (target) target->SetActive(false);
    });
}

// Null without a manager or without an active gun, which OnClickContinueButton tests.
PlayerGun* ActiveGun() {
    return GameManager::instance ? GameManager::instance->activeShootingScript.Get() : nullptr;
}
}  // namespace

void UIManager::SetValuesForWeaponSelection() {
    const std::pair<const Ref<Text>*, const char*> labels[] = {{&pistalPoint, "PistalPoints"},
                                                               {&riflePoints, "RiflePoints"},
                                                               {&m16Points, "M16Points"},
                                                               {&shotgunPoints, "ShotgunPoints"},
                                                               {&sniperPoints, "SniperPoints"}};
    // Each label present gets its text, 0 for a key never stored; labels are switched on here but
    // not off.
    for (const auto& [label, key] : labels) {
        if (!*label) continue;
        (*label)->text = Format::Int(ReadStoredCount(key, 0));
        // A weapon without points keeps its label as the scene has it.
        if (Settings::HasKey(key)) (*label)->Owner().SetActive(true);
    }
}

void UIManager::TurnOnLeaderBoard(bool turnOnContinueButton) {
    // Scheduled before the routine's first wait: both fall due in the same frame, and the timer queue runs
    // them in scheduling order, so the routine sees the flag this drill's reveal set.
    Schedule("ShowRevealScreeen", kRevealAt, &UIManager::ShowRevealScreeen);
    StartRoutine(ITurnOnLeaderBoard(turnOnContinueButton));
    Show(gunSelectionStartButton, false);
    Sdk::HideBanner();
}

Routine UIManager::ITurnOnLeaderBoard(bool continueButton) {
    // The two waits must stay separate, because the flag is read between them. With a reveal the
    // board opens 0.5 + 3.8 = 4.3 seconds after TurnOnLeaderBoard, without one after 1 second; a
    // continue button follows 1 second later.
    co_await Wait(kBoardLead);
    co_await Wait(turnOnTrainingLeaderboard ? kBoardAfterReveal : kBoardWithoutReveal);
    Show(trainingGroundInfo, false);
    Show(trainingGroundProgressBar, false);
    ScaleIn(leaderBoardUi);
    Show(tapToStartUi, false);
    if (continueButton)
        Schedule("TurnOnLeaderboardContinuebutton", kContinueButtonDelay,
                 &UIManager::TurnOnLeaderboardContinuebutton);
    else
        Show(leaderBoardCloseButton, true);
    if (WeaponSkillRewards::instance) WeaponSkillRewards::instance->SaveProgressBarValue();
}

void UIManager::ShowRevealScreeen() {
    if (WeaponSkillRewards::instance) WeaponSkillRewards::instance->ShowSkillsPanel();
}

void UIManager::TurnOnLeaderboardContinuebutton() {
    Show(leaderBoardContinuebutton, true);
}

// Opens the same board on demand: no reveal, no wait and no saving of the weapon's progress, and
// with the close button in each case.
void UIManager::TurnOnLeaderBoardButton() {
    Show(gunSelectionStartButton, false);
    Show(trainingGroundInfo, false);
    Show(trainingGroundProgressBar, false);
    ScaleIn(leaderBoardUi);
    Show(tapToStartUi, false);
    Show(leaderBoardCloseButton, true);
    Sdk::HideBanner();
}

void UIManager::TurnOffLeaderBoardUi() {
    Show(gunSelectionStartButton, true);
    Show(tapToStartUi, true);
    // The board stays active until the scaling ends, while the two objects above are back at once.
    ScaleOutAndHide(leaderBoardUi);
}

void UIManager::OnClickContinueButton() {
    Log::Error("CalledThisFun");
    TurnOffLeaderBoardUi();
    PlayerGun* gun = ActiveGun();
    // The skill look goes only on an active pistol whose skill is stored as owned; a key never
    // saved counts as not owned.
    if (!gun || gun->GunType() != Guntype::Pistol || !TypedSettings::GetBool("HavePistolSkill", false))
        return;
    gun->PutOnSkillLook();
}

void UIManager::TurnOffWeaponSelection() {
    ScaleOutAndHide(weaponSelectionUI);
}

// Shatter and flip exclude each other: each of the two setters clears the other's flag.
void UIManager::SetShatterObjectBoolTrue() {
    shatterObject = true;
    flipObject = false;
}

void UIManager::SetFlilpObjectBool() {
    shatterObject = false;
    flipObject = true;
}

void UIManager::ExitTraningGroundEvent() {
    // The stored day is reduced by one for the event, so a stored 5 is sent as 4.
    Sdk::LogEvent("exitGunTraining", {{"lastMissionID", Format::Int(StoredMissionDay() - 1)}});
}

}  // namespace drillmoor
