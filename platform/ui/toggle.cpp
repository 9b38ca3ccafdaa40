/*
 * Updates the state and the graphic before raising the event, so handlers see both already
 * changed.
 */
#include "platform/ui/toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    const bool changed = on != isOn_;
    isOn_ = on;
    ShowGraphic();
    if (changed) onValueChanged.Raise(on);
}

void Toggle::ShowGraphic() {
    if (Image* image = graphic.Get()) image->SetEnabled(isOn_);
}

}  // namespace engine
