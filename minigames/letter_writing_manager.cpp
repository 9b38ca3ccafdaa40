/*
 * Hands out the words and the signature on the first frame, then leads from blank to blank. It
 * does no polling: each LetterWords raises noOfWords and calls isAllWordsSelected when its word is
 * done, and that call opens the next panel or ends the letter.
 */
#include "minigames/letter_writing_manager.h"

#include "core/ui_manager.h"
#include "minigames/letter_words.h"
#include "minigames/name_printing.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/tween.h"

namespace drillmoor {

namespace {

constexpr float kPanelGrow = 0.15f;
constexpr float kEndPanelDelay = 1;

}  // namespace

void LetterWritingManager::OnFirstFrame() {
    for (size_t i = 0; i < wordPanelsForSelection.size(); ++i) {
        LetterWords* panel = wordPanelsForSelection[i].Get();
        if (!panel) continue;
        if (i >= wordsList.size()) {
            Log::Error("LetterWritingManager: no words for panel " + std::to_string(i) + "; it stays empty");
            continue;
        }
        if (panel->buttonOneText) panel->buttonOneText->text = wordsList[i].firstButtonText;
        if (panel->buttonTwoText) panel->buttonTwoText->text = wordsList[i].secondButtonText;
    }
    if (senderNameBox) senderNameBox->text = Settings::GetString(kSelectedName);
}

void LetterWritingManager::isAllWordsSelected() {
    // The number of words written is also the index of the next blank: with three panels, the
    // first word makes it 1 and opens panel 1, and the third makes it 3 and falls through to the
    // ending.
    if (noOfWords < static_cast<int>(wordPanelsForSelection.size())) {
        LetterWords* next = wordPanelsForSelection[static_cast<size_t>(noOfWords)].Get();
        if (next && next->buttonPanelTransform) Tween::Scale(*next->buttonPanelTransform, 1, kPanelGrow);
        return;
    }
    if (!EndEvents.empty()) {
        StartRoutine(PlayDelayEvents(EndEvents));
        return;
    }
    if (UIManager* hud = UIManager::instance.Get()) {
        hud->PlayConfittyDiractly(0);
        hud->ShowLevelEndPanel(kEndPanelDelay);
    }
}

}  // namespace drillmoor
