#pragma once
// A picture: a sprite by name, a tint and a fill amount (the part of the picture shown, 0..1).

#include <string>
#include <string_view>

#include "platform/ui/graphic.h"

namespace engine {

class Image : public Graphic {
  public:
    std::string sprite;
    // Scenes and tweens write it directly; FillAmount() is what is shown.
    float fillAmount = 1;

    void SetFillAmount(float amount) { fillAmount = Math::Clamp01(amount); }
    float FillAmount() const { return Math::Clamp01(fillAmount); }
    // The sprite on screen: a pressed or disabled sprite of a selectable on this object while that state
    // holds, otherwise `sprite`.
    std::string_view ShownSprite() const;
};

}  // namespace engine
