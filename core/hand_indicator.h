#pragma once
// A hand picture on the user interface that follows the pointer: it pops in while the finger is down and
// swells and goes when the finger lifts. It works on the picture of its own object.

#include "core/drillmoor.h"
#include "platform/tween.h"
#include "platform/ui/image.h"

namespace drillmoor {

class HandIndicator : public Behaviour {
  public:
    static constexpr float kPulseSeconds = 0.1f;
    static constexpr float kLiftScale = 1.25f;

    void OnCreated() override;
    void OnFrame() override;

  private:
    void Press();
    void Lift();

    Ref<Image> picture_;
    Tween pulse_;
};

}  // namespace drillmoor
