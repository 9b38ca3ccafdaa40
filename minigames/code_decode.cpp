/*
 * Listens for taps from the first frame until the last letter is found or the object is
 * deactivated. A tap is turned into a picked object and matched by name against the letter list,
 * and a match raises the found count that decides when the timed list starts. The name is the key,
 * so two letters sharing one would both count for a single tap.
 */
#include "minigames/code_decode.h"

#include "core/input_manager.h"
#include "core/recruit_voice.h"
#include "core/ui_manager.h"
#include "minigames/hand_hint.h"
#include "minigames/pointer_pick.h"
#include "platform/collider.h"
#include "platform/layers.h"
#include "platform/routine.h"
#include "platform/tween.h"
#include "platform/ui/text.h"

namespace drillmoor {

namespace {

constexpr int kIgnoredLayer = 2;
constexpr float kSlide = 0.5f;
constexpr float kBelowTheWord = 0.015f;
constexpr float kToCentre = 0.5f;
constexpr const char* kHint = "SELECT CAPITAL LETTER";

}  // namespace

void CodeDecode::OnFirstFrame() {
    if (InputManager::instance) InputManager::instance->Tap.Add(this, &CodeDecode::Tap);
    UIManager* hud = UIManager::instance.Get();
    if (hud) hud->ShowTutorial(true, kHint);
    // The hand points at the second letter; with one letter at that one, with none nowhere.
    const size_t hinted = codeInformation.size() > 1 ? 1 : 0;
    if (hinted < codeInformation.size() && codeInformation[hinted].codeText)
        ShowTutorialHandAt(codeInformation[hinted].codeText->GetTransform().Position());
    else
        HideTutorialHand();
}

void CodeDecode::OnDeactivated() {
    StopListening();
}

void CodeDecode::StopListening() {
    if (InputManager::instance) InputManager::instance->Tap.Remove(this, &CodeDecode::Tap);
}

void CodeDecode::Tap(Vector2 position) {
    // The mask is the inverse of the ignored layer's bit, so the pick covers the other layers.
    const std::optional<RayHit> hit = PickAt(position, ~Layers::Bit(kIgnoredLayer));
    if (hit && hit->object) {
        for (const CodeInformation& letter : codeInformation)
            if (letter.codeText && letter.codeText->name == hit->object->name) Found(letter);
    }
    // With totalLetters 3, the third find starts the list. Dropping the handler afterwards keeps a
    // further tap from starting it again, as the count stays at the total.
    if (foundLetters < totalLetters) return;
    StartRoutine(PlayDelayEvents(DelayEvents));
    StopListening();
}

void CodeDecode::Found(const CodeInformation& letter) {
    HideTutorialHand();
    ++foundLetters;
    GameObject& found = *letter.codeText;
    if (auto* text = found.Get<Text>()) text->color = selectedColor;
    if (letter.EndPosition)
        Tween::Move(found.GetTransform(), letter.EndPosition->Position() - Vector3{0, kBelowTheWord, 0},
                    kSlide);
    // A found letter can no longer be picked, so it cannot raise the count twice.
    if (auto* collider = found.Get<Collider>()) collider->SetEnabled(false);
    if (UIManager* hud = UIManager::instance.Get()) hud->PlayPopSound();
    if (letter.codeTextGreen) letter.codeTextGreen->SetActive(true);
}

void CodeDecode::MoveEndTextToCenter(Transform& parent) {
    if (!endText || !centerPoint) return;
    endText->SetParent(&parent, true);
    Tween::Move(*endText, centerPoint->Position(), kToCentre).SetEase(Ease::Linear);
}

void CodeDecode::PlayAudio(AudioSource& source) {
    PlayRecruitVoice(source);
}

}  // namespace drillmoor
