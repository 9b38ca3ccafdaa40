/*
 * Carries a pick from the click to the next stage. A click goes through Choose, which applies the
 * option at once or, when it waits behind a rewarded video, after the video was watched. Select
 * applies it, and ClickOnNextButton raises currentStage and schedules SetUiInfo to fill and show
 * the panel again. These steps share currentStage as the index into both option lists, so the
 * video's callback compares it before acting. The timed event lists run apart from the stages
 * through CallWeaponEvents, except that the first one also serves as the ending when EndCinamatic
 * is set.
 */
#include "shooting/weapon_change.h"

#include "core/time_manager.h"
#include "core/training_time.h"
#include "core/ui_manager.h"
#include "platform/animator.h"
#include "platform/log.h"
#include "platform/sdk.h"
#include "platform/settings.h"
#include "platform/text_format.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/ui/ui_event_system.h"
#include "shooting/vehicle.h"

namespace drillmoor {

namespace {
constexpr float kPopScale = 1.15f;
constexpr float kPopSeconds = 0.25f;
constexpr float kEndPanelDelay = 2;

// Called only after a video reported as watched, and even when the pick it paid for no longer
// applies.
void RememberVideoWatched() {
    Settings::SetString("Last Rv WatchTime", TimeManager::GetDeviceTime());
}

void ShowBadge(const Ref<Image>& badge, bool shown) {
    if (badge) badge->Owner().SetActive(shown);
}
}  // namespace

void WeaponChange::OnCreated() {
    if (!selectionButtons.empty() && selectionButtons.size() != 2)
        Log::Error("WeaponChange: " + Format::Int(static_cast<long long>(selectionButtons.size())) +
                   " selection buttons, where the choice needs two or none; none is scaled");
}

// The number follows without a space: level 7 gives "ChoiceOption Claim7", and 0 is used while no
// level is saved.
std::string WeaponChange::Placement() {
    return "ChoiceOption Claim" + Format::Int(Settings::GetInt("LevelNo", 0));
}

WeaponChange::ObjectEnableDisableList* WeaponChange::OptionOfStage(int option) {
    std::vector<ObjectEnableDisableList>& list =
        option == 1 ? FirstListOfObjectsToEnable : SecondListOfObjectsToEnable;
    // With two stages, 0 and 1 pass, while 2 or a negative stage is logged. The two lists may
    // differ in length, so one option can be missing while the other exists.
    if (currentStage < 0 || currentStage >= static_cast<int>(list.size())) {
        Log::Error("WeaponChange: stage " + Format::Int(currentStage) + " is past option " +
                   Format::Int(option) + "'s list");
        return nullptr;
    }
    // This points into the vector, so it holds only until that list is resized.
    return &list[currentStage];
}

void WeaponChange::SetUiInfo() {
    UIManager* hud = UIManager::instance.Get();
    for (const int option : {1, 2}) {
        ObjectEnableDisableList* shown = OptionOfStage(option);
        // An option without an image or a picture is passed over, and its part of the panel stays
        // as it was.
        if (!shown || !shown->uiRef || shown->currentSprite.empty()) continue;
        shown->uiRef->sprite = shown->currentSprite;
        if (shown->haveRvVideos && hud) {
            ShowBadge(hud->weaponPanelRvImageOption1, option == 1);
            ShowBadge(hud->weaponPanelRvImageOption2, option == 2);
        }
    }
    // The panel opens last, with the new pictures already in place.
    if (hud) hud->TurnOnWeaponPanel();
}

void WeaponChange::Choose(int option) {
    ObjectEnableDisableList* chosen = OptionOfStage(option);
    if (!chosen) return;
    if (!chosen->haveRvVideos) {
        Select(option, *chosen);
        return;
    }
    // With no video ready the click does nothing, and the stage stays where it is.
    if (!Sdk::IsRewardedVideoReady()) return;
    // The video can end after this object is gone or the stage has moved on. The callback
    // therefore holds a Ref, compares the stage it started from and looks the option up again
    // instead of keeping the pointer.
    Sdk::ShowRewardedVideo(Placement(),
                           [self = Ref<WeaponChange>(this), option, stage = currentStage](bool watched) {
                               if (!watched) return;
                               if (self && self->currentStage == stage)
                                   if (ObjectEnableDisableList* still = self->OptionOfStage(option)) {
                                       self->Select(option, *still);
                                       // A pick paid for with a video moves on by itself, while a
                                       // free one waits for the next button that Select shows.
                                       self->ClickOnNextButton();
                                   }
                               RememberVideoWatched();
                           });
}

// The events fire before the objects switch, and enabling comes before disabling, so an object
// named in both lists ends up inactive.
void WeaponChange::Select(int option, ObjectEnableDisableList& chosen) {
    chosen.onselectionEvent.Fire();
    ScaleButtons(option);
    for (const Ref<GameObject>& shown : chosen.objectToEnable)
        if (shown) shown->SetActive(true);
    for (const Ref<GameObject>& hidden : chosen.objectToDisable)
        if (hidden) hidden->SetActive(false);
    if (UIManager* hud = UIManager::instance.Get())
        if (hud->weponSelectionNextButton && !hud->weponSelectionNextButton->IsActiveSelf())
            hud->weponSelectionNextButton->SetActive(true);
}

// Options count from 1 and the list from 0: popped 2 leaves button 0 at scale 1 and takes button 1
// to 1.15. A popped of 0 matches neither, which brings both back to normal size.
void WeaponChange::ScaleButtons(int popped) {
    if (selectionButtons.size() != 2) return;
    for (int i = 0; i < 2; ++i)
        if (const Ref<GameObject>& button = selectionButtons[i])
            Tween::Scale(button->GetTransform(), i + 1 == popped ? kPopScale : 1.f, kPopSeconds);
}

void WeaponChange::ClickOnNextButton() {
    ScaleButtons(0);
    UIManager* hud = UIManager::instance.Get();
    // The first list alone sets the number of stages: with three, stages 0 and 1 go on and stage 2
    // ends. The cast to int matters for an empty list, whose limit is then -1 and not a huge
    // unsigned number.
    if (currentStage < static_cast<int>(FirstListOfObjectsToEnable.size()) - 1) {
        ++currentStage;
        // The stage has already moved, but its pictures come after the delay, when the old panel
        // has been turned off below.
        Schedule("SetUiInfo", delayInNextOption, &WeaponChange::SetUiInfo);
    } else if (EndCinamatic) {
        InvokeFirstWeaponEvents();
    } else if (hud) {
        hud->ShowLevelEndPanel(kEndPanelDelay);
    }
    if (!hud) return;
    hud->TurnOffWeaponPanel();
    if (hud->weponSelectionNextButton) hud->weponSelectionNextButton->SetActive(false);
}

void WeaponChange::PopSelectedUI() {
    // Buttons are matched by name, so the two need different names for one alone to grow. If the
    // selected object is neither, both go back to scale 1.
    const GameObject* selected = UiPointer::SelectedObject();
    if (!selected || selectionButtons.size() != 2) return;
    for (const Ref<GameObject>& button : selectionButtons)
        if (button)
            Tween::Scale(button->GetTransform(), button->name == selected->name ? kPopScale : 1.f,
                         kPopSeconds);
}

void WeaponChange::CallWeaponEvents(int option) {
    // It captures nothing and takes the object as an argument, so the video's callback can keep a
    // copy beyond this call.
    const auto play = [](WeaponChange& self, int which) {
        if (which == 1)
            self.InvokeFirstWeaponEvents();
        else
            self.InvokeSecondWeaponEvents();
    };
    // The video holds back one option at most: with haveRvVideos set and chooseOption 2, option 1
    // plays at once and option 2 waits. The default chooseOption of 0 matches neither, so both
    // play at once.
    if (!haveRvVideos || chooseOption != option) {
        play(*this, option);
        return;
    }
    if (!Sdk::IsRewardedVideoReady()) return;
    Sdk::ShowRewardedVideo(Placement(), [self = Ref<WeaponChange>(this), option, play](bool watched) {
        if (!watched) return;
        if (self) play(*self, option);
        RememberVideoWatched();
    });
}

void WeaponChange::InvokeFirstWeaponEvents() {
    StartRoutine(PlayDelayEvents(FirstWeapon));
}

void WeaponChange::InvokeSecondWeaponEvents() {
    StartRoutine(PlayDelayEvents(SecondWeapon));
}

void WeaponChange::EnableAnimation(int stage) {
    if (stage < 0 || stage >= static_cast<int>(FirstListOfObjectsToEnable.size())) {
        Log::Error("WeaponChange: no stage " + Format::Int(stage) + " to animate");
        return;
    }
    const ObjectEnableDisableList& option = FirstListOfObjectsToEnable[stage];
    // The two lists are paired by index and the first sets the length; the check on i covers a
    // shorter second list.
    for (size_t i = 0; i < option.objectToEnable.size(); ++i) {
        if (const Ref<GameObject>& walker = option.objectToEnable[i])
            if (auto* animator = walker->Get<Animator>()) animator->Play("Walking");
        if (i < option.objectToDisable.size())
            if (const Ref<GameObject>& other = option.objectToDisable[i])
                if (auto* animator = other->Get<Animator>()) animator->Play("Walking");
    }
}

void WeaponChange::AssignTag(const std::string& text) {
    for (const Ref<GameObject>& target : listOfObjectsToChangeTag)
        if (target) target->tag = text;
}

void WeaponChange::AssignNoOfBulletToDestroy(int noOfBullet) {
    for (const Ref<GameObject>& target : listOfObjectsToChangeTag) {
        Vehicle* vehicle = target ? target->Get<Vehicle>() : nullptr;
        if (!vehicle) continue;
        // The count is stored first, so SetDamagePerHit runs with the new value in place.
        vehicle->noOfBulletToDestroy = noOfBullet;
        vehicle->SetDamagePerHit();
    }
}

void WeaponChange::TurnamentSucces() {
    if (UIManager::instance) UIManager::instance->ShowTournamentLeaderBoard(0.5f, true);
    if (TrainingTime::trainingTime) TrainingTime::trainingTime->stopTime = true;
}

}  // namespace drillmoor
