/*
 * Takes one blank from the button press to the written word. Both buttons lead to Choose, which
 * fixes the word and sends the pen to the start of the line. The Write routine then uncovers the
 * text step by step while the pen slides across, at a pace set by the manager's sound clip. Once
 * the pen is back at rest, the word is counted with the LetterWritingManager, which opens the next
 * blank.
 */
#include "minigames/letter_words.h"

#include "core/level_manager.h"
#include "minigames/letter_writing_manager.h"
#include "platform/collider.h"
#include "platform/text_case.h"
#include "platform/tween.h"

namespace drillmoor {

namespace {

constexpr float kPenToStart = 0.5f;
constexpr float kPenBack = 0.5f;
constexpr float kPanelShrink = 0.15f;

}  // namespace

void LetterWords::OnCreated() {
    if (selectedWordText) selectedWordText->text.clear();
}

void LetterWords::OnFirstFrame() {
    if (pen) defaultPos = pen->Position();
    // With a level manager present, its entry replaces whatever was set here; if that entry is of
    // another type the result is null, and Write then takes zero seconds and counts nothing.
    if (LevelManager* level = LevelManager::instance.Get())
        letterWritingManager = dynamic_cast<LetterWritingManager*>(level->letterWritingManager.Get());
    if (firstButton) firstButton->onClick.Add(this, &LetterWords::AssignFirstText);
    if (secondButton) secondButton->onClick.Add(this, &LetterWords::AssignSecondText);
}

void LetterWords::AssignFirstText() {
    Choose(buttonOneText);
}

void LetterWords::AssignSecondText() {
    Choose(buttonTwoText);
}

void LetterWords::Choose(const Ref<Text>& word) {
    if (chosen_ || !selectedWordText) return;
    chosen_ = true;
    // Hidden before the text goes in, so the word does not show while the pen is still on its way.
    selectedWordText->maxVisibleCharacters = 0;
    selectedWordText->text = word ? word->text : std::string();
    if (pen && startPoint) {
        Tween::Move(*pen, startPoint->Position(), kPenToStart)
            .SetEase(Ease::Linear)
            .OnComplete([this] { StartRoutine(Write()); })
            .LinkTo(*this);
    } else {
        StartRoutine(Write());
    }
    if (auto* collider = Owner().Get<Collider>()) collider->SetEnabled(false);
    if (buttonPanelTransform) Tween::Scale(*buttonPanelTransform, 0, kPanelShrink);
}

Routine LetterWords::Write() {
    LetterWritingManager* manager = letterWritingManager.Get();
    const float seconds = manager ? manager->WritingSeconds() : 0;
    if (penAnimation) penAnimation->Play();
    if (manager && manager->audioSource) manager->audioSource->PlayOnce(manager->writtingSFX);
    if (underLine) underLine->SetActive(false);
    if (pen && endPoint) Tween::Move(*pen, endPoint->Position(), seconds).SetEase(Ease::Linear);
    // One more letter every clip length / word length; a word without letters is written at once.
    const int length = CodePointCount(selectedWordText->text);
    if (length > 0) {
        const float step = seconds / static_cast<float>(length);
        while (selectedWordText->maxVisibleCharacters <= length) {
            co_await Wait(step);
            ++selectedWordText->maxVisibleCharacters;
        }
    }
    selectedWordText->maxVisibleCharacters = -1;
    if (penAnimation) penAnimation->Stop();
    // Runs after the pen's way back, so the next blank opens only then. The count goes up first
    // because isAllWordsSelected uses it as the index of the next panel.
    auto counted = [manager = letterWritingManager] {
        if (!manager) return;
        ++manager->noOfWords;
        manager->isAllWordsSelected();
    };
    if (pen)
        Tween::Move(*pen, defaultPos, kPenBack).SetEase(Ease::Linear).OnComplete(counted).LinkTo(*this);
    else
        counted();
}

}  // namespace drillmoor
