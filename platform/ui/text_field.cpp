/*
 * Holds the text and reports changes, while the focus itself is kept by the UI event system.
 */
#include "platform/ui/text_field.h"

#include "platform/runtime.h"

namespace engine {

void TextField::SetText(std::string text) {
    // Setting an equal text raises nothing.
    if (text == text_) return;
    text_ = std::move(text);
    onValueChanged.Raise(text_);
}

void TextField::Focus() {
    Runtime::Current().ui().Focus(*this);
}

bool TextField::IsFocused() const {
    return Runtime::Current().ui().FocusedField() == this;
}

void TextField::OnPress(Vector2) {
    Focus();
}

}  // namespace engine
