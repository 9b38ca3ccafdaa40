// The hub on the tap-to-start screen: its buttons opened by campaign progress, the side scenes they load, and
// the level-name list that jumps to any campaign scene.

#include <algorithm>
#include <string>
#include <vector>

#include "core/breadcrumbs_handler.h"
#include "core/game_manager.h"
#include "core/scene_objects.h"
#include "core/time_manager.h"
#include "core/ui_manager.h"
#include "platform/log.h"
#include "platform/scenes.h"
#include "platform/sdk.h"
#include "platform/settings.h"
#include "platform/text_format.h"
#include "platform/tween.h"
#include "platform/typed_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event_system.h"

namespace drillmoor {

namespace {

// Sets up the hub at start and then serves its buttons. StartHub restores the stored settings and
// picks one of three set-ups: the training shop buttons, the finished-campaign hub, or gates
// opened by the stored level. The gates overlap, and later ones override what earlier ones set, so
// their order matters. Button presses that leave for another scene go through LeaveFor, which
// lifts the settings pause before loading.
constexpr int kDailyRewardFromLevel = 3;
constexpr int kGunStoreFromLevel = 5;
constexpr int kCampFromLevel = 9;
constexpr int kStoreFromLevel = 29;
constexpr int kRateUsLevel = 7;
constexpr int kDailyRewardCount = 8;

void SetInteractable(const Ref<Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
}

void Whiten(const Ref<Image>& icon) {
    if (icon) icon->color = Color(1, 1, 1, 1);
}

void Open(const Ref<GameObject>& button, const Ref<Button>& ref, const Ref<GameObject>& lockBadge) {
    Show(button, true);
    SetInteractable(ref, true);
    Show(lockBadge, false);
}

// For example, at level 3 with progress 0 a reward is due; with progress 2 and zero days since the
// last claim it is not, and at progress 8 none is due at any level.
bool DailyRewardDue() {
    const int progress = DailyRewardProgress();
    // After the first claim the next one waits for a later calendar day; a clock set back to the claim's day
    // or before it makes none due.
    const bool claimedToday = progress > 0 && TimeManager::GetNoOfDaysformLastDailyReward() <= 0;
    return progress < kDailyRewardCount && !claimedToday && StoredLevelNo() >= kDailyRewardFromLevel;
}

// Every hub button open, once the campaign is finished.
void OpenFinishedCampaignHub(UIManager& ui) {
    ui.SetDailyRewardPanel();
    if (!ui.isTournamentLevel) {
        Open(ui.campButton, ui.campButtonRef, ui.campRewardLockImage);
        Open(ui.dailRewardButton, ui.dailyRewardButtonRef, ui.dailyRewardLockImage);
        Open(ui.storeButton, ui.storeButtonRef, ui.storeLockImage);
        Open(ui.trainingGroundButton, ui.TrainingGroundButtonRef, ui.trainingLockImage);
    }
    Show(ui.tournamentSelectionPanel, false);
}

void OpenStoreInsteadOfGunStore(UIManager& ui) {
    // Until the store is first visited, its tutorial blocks the other hub buttons.
    const bool tutorial = ui.storeTutorial;
    // During the tutorial this undoes the true set by the camp gate, which has run just before.
    ui.turnOnUiOnClose = !tutorial;
    SetInteractable(ui.dailyRewardButtonRef, !tutorial);
    SetInteractable(ui.TrainingGroundButtonRef, !tutorial);
    SetInteractable(ui.campButtonRef, !tutorial);
    Show(ui.dailyRewardLockImage, tutorial);
    Show(ui.campRewardLockImage, tutorial);
    if (tutorial) {
        Show(ui.storeUiBgImage, true);
        Show(ui.storeTutorialHand, true);
        // Loops of -1 with Yoyo pulse the button between its present scale and 1.1 without end.
        if (ui.storeButton)
            Tween::Scale(ui.storeButton->GetTransform(), 1.1f, 0.4f).SetLoops(-1, LoopMode::Yoyo);
    } else {
        Show(ui.trainingLockImage, false);
    }
    Open(ui.storeButton, ui.storeButtonRef, ui.storeLockImage);
    Show(ui.gunStoreButton, false);
    Show(ui.trainingGroundButton, true);
    Whiten(ui.storeIcon);
    Whiten(ui.trainingIcon);
}

// The hub by "LevelNo", read afresh for each gate.
void OpenCampaignGates(UIManager& ui) {
    // True by default, so the tutorial stays pending until OnClickStoreButton stores false.
    ui.storeTutorial = TypedSettings::GetBool("StoreTutorial", true);
    if (StoredLevelNo() <= 2) {
        SetInteractable(ui.campButtonRef, false);
        Show(ui.campRewardLockImage, true);
    }
    if (StoredLevelNo() >= kDailyRewardFromLevel) {
        // Shut here and reopened by the next gate from level 9: at level 12 the camp button goes
        // off, then on again, while at level 5 it stays off. With this block below the camp gate,
        // level 12 would end with the camp shut.
        SetInteractable(ui.campButtonRef, false);
        Open(ui.dailRewardButton, ui.dailyRewardButtonRef, ui.dailyRewardLockImage);
        Whiten(ui.dailyRewardIcon);
    }
    if (StoredLevelNo() >= kCampFromLevel) {
        Open(ui.campButton, ui.campButtonRef, ui.campRewardLockImage);
        Whiten(ui.campIcon);
        ui.turnOnUiOnClose = true;
    }
    // Covers levels 5 to 28; from 29 the block below replaces it.
    if (StoredLevelNo() >= kGunStoreFromLevel && StoredLevelNo() < kStoreFromLevel) {
        SetInteractable(ui.storeButtonRef, false);
        Open(ui.gunStoreButton, ui.gunStoreButtonRef, ui.gunStoreLockImage);
        Open(ui.trainingGroundButton, ui.TrainingGroundButtonRef, ui.trainingLockImage);
        Whiten(ui.gunStoreIcon);
        Whiten(ui.trainingIcon);
    }
    // Runs last, because during the tutorial it must override the daily reward and camp buttons
    // opened above.
    if (StoredLevelNo() >= kStoreFromLevel) OpenStoreInsteadOfGunStore(ui);
}

void ShowCharacter(UIManager& ui) {
    if (!ui.characterImage) return;
    const bool male = TypedSettings::GetBool("IsMale", false);
    const std::vector<std::string>& skins = male ? ui.characterImagesMale : ui.characterImagesFemale;
    const int skin = Settings::GetInt("SkinCustomization", 0);
    // The index comes from storage, so it is checked against the chosen list: with 4 pictures, 0
    // to 3 pass, and anything else logs an error and keeps the present picture.
    if (skin < 0 || skin >= static_cast<int>(skins.size())) {
        Log::Error("UIManager: no character picture for skin " + Format::Int(skin));
        return;
    }
    ui.characterImage->sprite = skins[static_cast<size_t>(skin)];
}

template <class Scene>
void LeaveFor(UIManager& ui, const Scene& scene) {
    // Left from inside the settings panel, the next scene must not start frozen.
    ui.ResumeFromSettings();
    Scenes::Load(scene);
}

}  // namespace

void UIManager::StartHub() {
    isSoundOn = TypedSettings::GetBool("IsSoundOn", true);
    isVibrationOn = TypedSettings::GetBool("IsVibrationOn", true);
    currentTournament = Settings::GetInt("_CurrentTournament", currentTournament);
    currentTournamentUnlocked = Settings::GetInt("_CurrentTournamentUnlocked", currentTournamentUnlocked);
    // Must follow the two reads above, since it applies the fields and does not read storage
    // itself.
    ApplySoundAndVibration();
    ShowCharacter(*this);
    // Training is tested first, so it wins when isRepeating is set as well.
    if (GameManager::instance && GameManager::instance->dontLoadLevel) {
        TurnOnGunButtOnInTraining();
    } else if (GameManager::instance && GameManager::instance->isRepeating) {
        OpenFinishedCampaignHub(*this);
    } else {
        OpenCampaignGates(*this);
        SetDailyRewardPanel();
        // A level without the daily reward panel has nothing to open.
        if (dailyRewardPanel && DailyRewardDue()) {
            hasDailyReward = true;
            EnableDailyRewardPanel();
        }
    }
    // An exact match, not a threshold, so the prompt comes on each start at level 7 and not after
    // it.
    if (StoredLevelNo() == kRateUsLevel) RateUs();
    if (isTournamentLevel) SetTournamentLevelInfo();
    SetSliderValue();
}

void UIManager::RateUs() {
    Sdk::ShowRateUs();
}

void UIManager::TurnOnGunButtOnInTraining() {
    const bool gunStore = StoredLevelNo() < kStoreFromLevel;
    Show(challangeGunShopButton, gunStore);
    Show(challangeStoreButton, !gunStore);
}

// --- Side scenes

void UIManager::OnClickCampButton() {
    BreadcrumbsHandler::Leave("QZ_DEBUG:: UIManager: LoadIdleScene");
    LeaveFor(*this, "Ideals V3");
    Show(camptutorialHand, false);
    Show(buttonBgImage, false);
}

void UIManager::OnClickStoreButton() {
    BreadcrumbsHandler::Leave("QZ_DEBUG:: UIManager: LoadStoreScene");
    LeaveFor(*this, "Store 2");
    Show(storeTutorialHand, false);
    Show(storeUiBgImage, false);
    // Ends the tutorial for this HUD and, through the stored flag, for later starts;
    // OpenCampaignGates then leaves the other buttons usable.
    storeTutorial = false;
    TypedSettings::SetBool("StoreTutorial", false);
}

void UIManager::OnClickGunStoreButton() {
    BreadcrumbsHandler::Leave("QZ_DEBUG:: UIManager: LoadStoreScene");
    LeaveFor(*this, "Gun Store");
    Show(storeTutorialHand, false);
    Show(buttonBgImage, false);
    Show(storeUiBgImage, false);
}

void UIManager::OnclickTrainingGround() {
    LeaveFor(*this, "Training Ground");
}

void UIManager::GotoMainGame() {
    const int scene = LevelNoToLoad(1);
    BreadcrumbsHandler::Leave("QZ_DEBUG:: UIManager: LoadScene -> SceneIndex = " + Format::Int(scene));
    LeaveFor(*this, scene);
}

// --- Level-name list

void UIManager::ClickOnTheNameButton() {
    levelNamePanel->SetActive(true);
}

void UIManager::CloseTheLevelNameButton() {
    levelNamePanel->SetActive(false);
}

void UIManager::InstantiateLevelName() {
    for (int i = 1; i <= totalObjectHaveToInstantiate; ++i) {
        GameObject* entry = Spawn(objectToInstantiate, {}, {}, &parentObject->GetTransform());
        if (!entry) return;
        // The name is both the shown number and the key by which a click finds the entry; the
        // first spawned entry is named 2.
        entry->name = Format::Int(i + 1);
        const Transform* holder = entry->GetTransform().Child(0);
        const Transform* labelObject = holder ? holder->Child(0) : nullptr;
        Text* label = labelObject ? labelObject->Owner().Get<Text>() : nullptr;
        if (label) label->text = entry->name;
    }
}

void UIManager::ClickOnLevelNameButton() {
    const GameObject* selected = UiPointer::SelectedObject();
    if (!selected) return;
    const Transform& list = parentObject->GetTransform();
    // The smaller bound keeps the index inside the list: with a total of 40 and 21 children, it
    // ends at 20.
    const int last = std::min(totalObjectHaveToInstantiate, list.ChildCount() - 1);
    for (int k = 0; k <= last; ++k) {
        if (list.Child(k)->Owner().name != selected->name) continue;
        // The scene comes from the position, not from the name: a match at position 4 loads scene
        // 5. The same number is stored as the level and the reward day.
        const int scene = k + 1;
        LeaveFor(*this, scene);
        Settings::SetInt("CurrentDayForReward", scene);
        Settings::SetInt("LevelNo", scene);
    }
}

}  // namespace drillmoor
