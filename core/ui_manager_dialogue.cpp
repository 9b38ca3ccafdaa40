// The HUD side of the scripted dialogue: subtitles, the two choice buttons, the generic pop-up, the medal
// pop-up with its award, and the road map's opening.

#include "core/camera_manager.h"
#include "core/dialouge_manager.h"
#include "core/game_manager.h"
#include "core/scene_objects.h"
#include "core/ui_manager.h"
#include "platform/audio.h"
#include "platform/ease.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event_system.h"

namespace drillmoor {

namespace {
// Shows and hides HUD panels by scaling them between 0 and 1, and queues later steps through
// Schedule. A choice offer sets the labels, opens the buttons and drops the subtitle; the answer
// closes the panel and can echo the pressed label as a subtitle and into the active dialogue
// block. Closing the medal pop-up starts a chain of its own: medal camera, medal, then narrative
// camera. The road map is checked before its opening is queued, because the queued step uses it
// unchecked.
constexpr float kSubtitleScale = 0.2f;
constexpr float kChoicePanelScale = 0.2f;
constexpr float kPopUpScale = 0.15f;
constexpr float kMedalShowDelay = 1;
constexpr float kCameraBackDelay = 2;

void ScalePanel(GameObject& panel, float to, float seconds, float delay = 0) {
    Tween::Scale(panel.GetTransform(), to, seconds).SetEase(Ease::Linear).SetDelay(delay);
}

void StopSound(GameObject& panel) {
    if (AudioSource* sound = panel.Get<AudioSource>()) sound->Stop();
}

// Callers need a live GameManager with its camera manager set, since neither pointer is checked.
CameraManager& Cameras() {
    return *GameManager::instance->cameraManager;
}
}  // namespace

// --- Subtitles

void UIManager::TurnOnSubtitle(const std::string& message) {
    subtitleUi->SetActive(true);
    Tween::Scale(subtitleUi->GetTransform(), 1, kSubtitleScale);
    subtitleText->text = message;
}

void UIManager::TurnOffSubtitlePanelDelay(float _delay) {
    Schedule("TurnOffSubtitle", _delay, &UIManager::TurnOffSubtitle);
}

// --- Choice buttons

void UIManager::TurnOnChatButtons(const std::string& button1, const std::string& button2, float speed,
                                  float Delay) {
    // Both buttons become pressable at once, although the panel grows after Delay; an earlier
    // answer left them disabled.
    narrativeButton1->interactable = true;
    narrativeButton2->interactable = true;
    chatButton1->text = button1;
    chatButton2->text = button2;
    // Here speed is a duration in seconds, so a larger number makes the panel slower.
    ScalePanel(*buttonsPanel, 1, speed, Delay);
    Schedule("TurnOffSubtitle", Delay, &UIManager::TurnOffSubtitle);
}

void UIManager::TurnOffChatButtons(float speed) {
    // One answer per offer: a second press while the panel shrinks would take the reply again and skip a
    // block.
    narrativeButton1->interactable = false;
    narrativeButton2->interactable = false;
    ScalePanel(*buttonsPanel, 0, speed);
    // The answer is read from the UI selection, not passed in: its text sits on the second child
    // of the pressed object. With no selection or label, the panel still closes but nothing is
    // echoed.
    GameObject* pressed = UiPointer::SelectedObject();
    if (!pressed) return;
    Transform* labelObject = pressed->GetTransform().Child(1);
    const Text* label = labelObject ? labelObject->Owner().Get<Text>() : nullptr;
    if (!label) return;
    if (showButtonSubTitle) TurnOnSubtitle(label->text);

    if (!GameManager::instance || !GameManager::instance->activeDialogueScript) return;
    Dialouges& block = GameManager::instance->activeDialogueScript->CurrentBlock();
    if (!block.enableButtonText || !block.buttonText) return;
    block.buttonText->text = label->text;
    if (Transform* parent = block.buttonText->GetTransform().Parent()) parent->Owner().SetActive(true);
}

void UIManager::TurnOnChatButtonFromEvent() {
    ScalePanel(*buttonsPanel, 1, kChoicePanelScale);
}

void UIManager::ShowChoiceButton() {
    TurnOnChatButtonFromEvent();
}

void UIManager::TurnOffChatButtonFromEvent() {
    ScalePanel(*buttonsPanel, 0, kChoicePanelScale);
}

void UIManager::CloseChoiceButton() {
    TurnOffChatButtonFromEvent();
}

// --- Pop-ups

void UIManager::TurnOnPanels(GameObject& obj, float delay, float time) {
    // The Ref lets the start callback skip a panel destroyed during the delay.
    Ref<GameObject> panel(&obj);
    Tween::Scale(obj.GetTransform(), 1, time).SetEase(Ease::Linear).SetDelay(delay).OnStart([panel] {
        if (panel) panel->SetActive(true);
    });
}

// The panel stays active at scale 0; nothing here deactivates it.
void UIManager::TurnOffPanels(GameObject& obj, float delay, float time) {
    ScalePanel(obj, 0, time, delay);
}

void UIManager::PlayPromotionPopUpSound(float delay) {
    Schedule("PlayPromotionPopUpSound", delay, [this] {
        if (AudioSource* sound = PopUpPanel->Get<AudioSource>()) sound->Play();
    });
}

void UIManager::PlayMedalPopUpSound(float delay) {
    Schedule("PlayMedalPopUpSound", delay, [this] {
        if (AudioSource* sound = PopUpMedalsPanel->Get<AudioSource>()) sound->Play();
    });
}

void UIManager::TurnOnPopUpUI(float delay) {
    popUpPanelButton->interactable = true;
    TurnOnPanels(*PopUpPanel, delay, kPopUpScale);
    PlayPromotionPopUpSound(delay);
}

void UIManager::TurnOffPupUpUI(float delay) {
    popUpPanelButton->interactable = false;
    TurnOffPanels(*PopUpPanel, delay, kPopUpScale);
    StopSound(*PopUpPanel);
}

// --- Medal pop-up and award

void UIManager::TurnOnMedalPanel(float delay) {
    medalPanelButton->interactable = true;
    PlayMedalPopUpSound(delay);
    TurnOnPanels(*PopUpMedalsPanel, delay, kPopUpScale);
}

void UIManager::TurnOffMedalPanel(float delay) {
    StopSound(*PopUpMedalsPanel);
    TurnOffPanels(*PopUpMedalsPanel, delay, kPopUpScale);
    medalPanelButton->interactable = false;
    ShowMedalOnChest();
}

// With the constants above, the medal camera takes over at once, the medal appears after 1 second
// and the narrative camera returns 2 seconds later, at 3 seconds.
void UIManager::ShowMedalOnChest() {
    Cameras().AssignCamera(medalCamera);
    Schedule("EnableMedal", kMedalShowDelay, &UIManager::EnableMedal);
}

void UIManager::EnableMedal() {
    if (badgeUnlock) {
        OwnerOf(*badgeUnlock).SetActive(true);
        badgeUnlock->UnlockMedal();
    }
    // Queued outside the badge check, so the view goes back even when there is no medal to show.
    Schedule("EnableNarrativeCamera", kCameraBackDelay, &UIManager::EnableNarrativeCamera);
}

void UIManager::EnableNarrativeCamera() {
    Cameras().AssignCamera(narrativeCamera);
}

// --- Promotion road map

void UIManager::DelayTurnOnRankPanel(float delay) {
    const PromotionRoadMap* roadMap = rankPanel ? rankPanel->Get<PromotionRoadMap>() : nullptr;
    if (!roadMap || !rankRoadMap) {
        Log::Error("UIManager: the scene has no promotion road map to open");
        return;
    }
    Schedule("TurnOnRankPanel", delay, &UIManager::TurnOnRankPanel);
    // The sound comes from the generic pop-up's source and is queued later than the panel by
    // PanelPopUpSpeed: a delay of 1 and a speed of 0.5 play it at 1.5 seconds.
    PlayPromotionPopUpSound(delay + roadMap->PanelPopUpSpeed());
}

void UIManager::TurnOnRankPanel() {
    rankPanel->SetActive(true);
    rankRoadMap->ShowRankPanelWithAnimation();
}

}  // namespace drillmoor
