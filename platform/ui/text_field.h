#pragma once
// An editable text. A press on it (or Focus()) gives it the input focus; text typed through the input system
// while it has the focus is added to its end, and the Backspace key erases its last character (a whole UTF-8
// sequence).

#include <string>

#include "platform/event.h"
#include "platform/ui/selectable.h"

namespace engine {

class TextField : public Selectable {
  public:
    Event<const std::string&> onValueChanged;

    const std::string& GetText() const { return text_; }
    // Raises onValueChanged when the text changes.
    void SetText(std::string text);
    // Selects the field and gives it the focus.
    void Focus();
    bool IsFocused() const;

  protected:
    void OnPress(Vector2 screenPoint) override;

  private:
    std::string text_;
};

}  // namespace engine
