/*
 * Turns typed text into the name on the prop and carries it through the confirm sequence.
 * SetStringInputField keeps selectedString up to date and slides the HUD's confirm button in or
 * out with it. A confirm click starts a chain of scheduled steps: stamp, print with smoke and
 * shake, then the level end unless the game manager runs multiple levels. The click handler is
 * registered only between OnActivated and OnDeactivated.
 */
#include "minigames/name_printing.h"

#include "core/game_manager.h"
#include "core/recruit_voice.h"
#include "core/ui_manager.h"
#include "platform/camera.h"
#include "platform/settings.h"
#include "platform/text_case.h"
#include "platform/tween.h"
#include "platform/ui/ui_rect.h"

namespace drillmoor {

namespace {

constexpr float kHelmetTurn = 0.5f;
constexpr float kConfirmSlide = 0.5f;
constexpr float kConfirmIn = 10;
constexpr float kConfirmOut = 400;
constexpr float kStampDelay = 0.2f;
constexpr float kSmokeSoundDelay = 0.15f;
constexpr float kShakeTime = 0.1f;
constexpr float kShakeStrength = 0.1f;
constexpr int kShakeVibrato = 90;
constexpr float kShakeRandomness = 90;
constexpr float kLevelEndDelay = 2;

void ShowName(const Ref<Text>& label, const std::string& name) {
    if (label) label->text = name;
}

}  // namespace

std::string PrintedName(const std::string& typed) {
    // The rest starts after the first character's bytes, so a multi-byte first letter is not cut
    // apart. "jOHN" becomes "John", and empty input gives an empty name.
    const std::string first = FirstCodePoints(typed, 1);
    return UpperCase(first) + LowerCase(std::string_view(typed).substr(first.size()));
}

void NamePrinting::OnActivated() {
    if (helmet) {
        // The field gets the focus only once the helmet has finished turning; without a helmet it
        // gets it at once.
        Tween::Rotate(helmet->GetTransform(), GetTransform().EulerAngles(), kHelmetTurn)
            .OnComplete([this] { FocusField(); })
            .LinkTo(*this);
    } else {
        FocusField();
    }
    StartEvent.Fire();
    if (UIManager* hud = UIManager::instance.Get())
        hud->ConfirmClickAction.Add(this, &NamePrinting::OnClickConfirmButton);
}

void NamePrinting::OnDeactivated() {
    EndEvent.Fire();
    if (UIManager* hud = UIManager::instance.Get())
        hud->ConfirmClickAction.Remove(this, &NamePrinting::OnClickConfirmButton);
    Schedule("InvokeEndEventDelay", endEventDelayTime, &NamePrinting::InvokeEndEventDelay);
}

void NamePrinting::FocusField() {
    if (inputField) inputField->Focus();
}

void NamePrinting::SetStringInputField(const std::string& typed) {
    selectedString = PrintedName(typed);
    ShowName(selectedText, selectedString);
    ShowName(extraSelectedText, selectedString);
    UIManager* hud = UIManager::instance.Get();
    UiRect* confirm = hud ? hud->confirmButton.Get() : nullptr;
    if (!confirm) return;
    // Held by reference and tested again when the slide ends, as the animation may be gone by
    // then.
    Ref<Animation> look = confirm->Owner().Get<Animation>();
    // The button slides only when the name changes between empty and not empty. Typing "J" brings
    // it in, going on to "Jo" moves nothing, and erasing everything sends it out again.
    if (selectedString.empty() && !playAnimationOnce) {
        Tween::AnchorMoveAxis(*confirm, Axis::X, kConfirmOut, kConfirmSlide).OnComplete([look] {
            if (look) look->Stop();
        });
        playAnimationOnce = true;
    } else if (!selectedString.empty() && playAnimationOnce) {
        Tween::AnchorMoveAxis(*confirm, Axis::X, kConfirmIn, kConfirmSlide).OnComplete([look] {
            if (look) look->Play();
        });
        playAnimationOnce = false;
    }
}

void NamePrinting::OnClickConfirmButton() {
    if (selectedString.empty()) return;
    if (stampAnimation) stampAnimation->Play();
    // The print waits for the stamp. Counted from the click, the name is printed at 0.2 seconds,
    // the smoke is heard at 0.35 and the level ends at 2.2.
    Schedule("OnClickConfirm", kStampDelay, &NamePrinting::OnClickConfirm);
}

void NamePrinting::OnClickConfirm() {
    // Erased while the stamp came down: nothing to print or keep.
    if (selectedString.empty()) return;
    // The printed label takes the place of the input field, so the name can no longer be edited
    // there.
    if (selectedText) selectedText->Owner().SetActive(true);
    if (inputField) inputField->Owner().SetActive(false);
    if (smokeParticle) smokeParticle->Play();
    if (machineAudio) machineAudio->Play();
    Schedule("SmokeParticleDelay", kSmokeSoundDelay, &NamePrinting::SmokeParticleDelay);
    if (Camera* main = Camera::Main())
        Tween::ShakePosition(main->GetTransform(), kShakeTime, kShakeStrength, kShakeVibrato,
                             kShakeRandomness, true);
    // With multiple levels the name is still printed and saved, but the level end is not scheduled
    // from here.
    const bool staged = GameManager::instance && GameManager::instance->multipleLevels;
    if (!staged) Schedule("LevelEnd", kLevelEndDelay, &NamePrinting::LevelEnd);
    // The letter's signature is read from this same key.
    if (saveName) Settings::SetString(kSelectedName, selectedString);
}

void NamePrinting::SmokeParticleDelay() {
    if (smokeAudio) smokeAudio->Play();
}

void NamePrinting::LevelEnd() {
    if (cam1) cam1->SetActive(false);
    if (cam2) cam2->SetActive(true);
    // Switching the owner off also brings on OnDeactivated, and with it EndEvent and the delayed
    // end event.
    Owner().SetActive(false);
    Schedule("PlayEndAudio", endAudioDelay, &NamePrinting::PlayEndAudio);
    if (UIManager* hud = UIManager::instance.Get()) {
        // Set ahead of the call, so the flag is already in place when the end panel is requested.
        hud->playConfittyDelay = true;
        hud->ShowLevelEndPanel(endPanelDelay);
    }
}

void NamePrinting::PlayEndAudio() {
    if (!endAudioSource) return;
    // The clip is picked when the sound is due, by the recruit's voice at that moment.
    endAudioSource->clip = IsFemaleRecruit() ? femaleAudioClip : maleAudioClip;
    endAudioSource->Play();
}

void NamePrinting::InvokeEndEventDelay() {
    EndEventDelay.Fire();
}

}  // namespace drillmoor
