#pragma once
// One blank of the letter home: two word buttons, and the pen that writes the chosen word letter by letter
// across the blank's line.

#include "core/drillmoor.h"
#include "platform/clip_player.h"
#include "platform/math.h"
#include "platform/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace drillmoor {

class LetterWritingManager;

class LetterWords : public Behaviour {
  public:
    Ref<Text> buttonOneText;
    Ref<Text> buttonTwoText;
    Ref<Button> firstButton;
    Ref<Button> secondButton;
    Ref<Text> selectedWordText;  // where the chosen word is written
    Ref<Transform> buttonPanelTransform;
    Ref<GameObject> underLine;
    Ref<Transform> pen;
    Ref<Transform> startPoint;
    Ref<Transform> endPoint;
    Ref<Animation> penAnimation;
    Vector3 defaultPos;  // where the pen rests
    Ref<LetterWritingManager> letterWritingManager;

    void OnCreated() override;
    void OnFirstFrame() override;

    void AssignFirstText();
    void AssignSecondText();

  private:
    void Choose(const Ref<Text>& word);
    Routine Write();

    // A blank takes one word: a second press while the buttons shrink away writes nothing.
    bool chosen_ = false;
};

}  // namespace drillmoor
