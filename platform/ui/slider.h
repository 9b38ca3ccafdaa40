#pragma once
// A value between minValue and maxValue, set by code or by a pointer pressed and dragged along the slider's
// rectangle (left is minValue). The fill image, when set, shows the normalized value as its fill amount.

#include "platform/event.h"
#include "platform/object.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"

namespace engine {

class Slider : public Selectable {
  public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;
    Ref<Image> fillImage;

    float Value() const;
    // Clamps to [minValue, maxValue] (rounded half to even with wholeNumbers); raises onValueChanged when the
    // value changes.
    void SetValue(float value);
    // 0 at minValue, 1 at maxValue.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnActivated() override { ShowFill(); }

  protected:
    void OnPress(Vector2 screenPoint) override { FollowPointer(screenPoint); }
    void OnDrag(Vector2 screenPoint) override { FollowPointer(screenPoint); }

  private:
    float Constrain(float value) const;
    void FollowPointer(Vector2 screenPoint);
    void ShowFill();
    float value_ = 0;
};

}  // namespace engine
