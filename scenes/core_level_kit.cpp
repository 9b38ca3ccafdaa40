/*
 * Small helpers that level builders share: a bare timed step, a label that lets touches through,
 * and a button that carries such a label.
 */
#include "scenes/core_level_kit.h"

namespace drillmoor {

using namespace engine;

// Sets the delay alone; the step's other members keep their defaults, so the caller adds what
// should happen when the time is up.
DelayEvent After(float seconds) {
    DelayEvent step;
    step.delayTime = seconds;
    return step;
}

GameObject& Caption(UiBuilder& ui, const std::string& name, ScreenBox at, const std::string& text,
                    GameObject* parent) {
    GameObject& caption = ui.Label(name, at, text, parent);
    // With this left on, a caption lying over a button could catch the touch meant for the button.
    // The line relies on Label having put a Text on the object.
    caption.Get<Text>()->raycastTarget = false;
    return caption;
}

GameObject& CaptionedPress(UiBuilder& ui, const std::string& name, ScreenBox at, const std::string& caption,
                           GameObject* parent) {
    GameObject& press = ui.Press(name, at, parent);
    // The box came by value and the press already has its full size, so shrinking it here affects
    // the label alone: a 300 by 100 press gets a 260 by 70 label. A press should be wider than 40
    // and higher than 30, or the label has no room left.
    at.width -= 40;
    at.height -= 30;
    // The label's name is derived from the press's, so "doneButton" gets "doneButtonLabel";
    // renaming a press renames its label for whatever looks it up.
    Caption(ui, name + "Label", at, caption, &press);
    return press;
}

}  // namespace drillmoor
