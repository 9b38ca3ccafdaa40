/*
 * Keeps a number within limits that may change at any time, so the stored value is constrained
 * again on each read. Pointer positions become a 0..1 share of the width and go through the same
 * setter as code.
 */
#include "platform/ui/slider.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/rounding.h"
#include "platform/ui/ui_rect.h"

namespace engine {

float Slider::Constrain(float value) const {
    // The limits may be given in reverse, so they are ordered here.
    const float clamped = Math::Clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? static_cast<float>(RoundHalfEven(clamped)) : clamped;
}

void Slider::SetValue(float value) {
    const float before = Value();
    value_ = Constrain(value);
    ShowFill();
    if (value_ != before) onValueChanged.Raise(value_);
}

float Slider::Value() const {
    return Constrain(value_);
}

float Slider::NormalizedValue() const {
    const float range = maxValue - minValue;
    // A reversed range works too: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75.
    return range == 0 ? 0.f : Math::Clamp01((Value() - minValue) / range);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(Math::Lerp(minValue, maxValue, Math::Clamp01(normalized)));
}

void Slider::FollowPointer(Vector2 screenPoint) {
    UiRect* rect = Owner().Get<UiRect>();
    if (!rect) return;
    const Rect box = rect->ScreenRect();
    const float width = box.Size().x;
    if (width > 0) SetNormalizedValue((screenPoint.x - box.min.x) / width);
}

void Slider::ShowFill() {
    if (Image* fill = fillImage.Get()) fill->SetFillAmount(NormalizedValue());
}

}  // namespace engine
