#pragma once
// The 3D pointer: a hand in the scene where a touch lands on a surface of the layer "PointerHover", facing
// into that surface, which follows the finger as it drags. The screen-space pointer runs it every frame and
// it stands down while the touch is on the user interface.

#include <string_view>

#include "core/drillmoor.h"
#include "platform/physics.h"

namespace drillmoor {

class HandPointerHandler : public Behaviour {
  public:
    static constexpr std::string_view kHoverLayer = "PointerHover";

    Ref<GameObject> pointerObj;  // the 3D pointer
    Ref<GameObject> demoObj2;    // shown while dragging
    Ref<GameObject> demoObj3;    // shown on a press
    Ref<GameObject> touchIndUIWaves;
    Vector2 initPosition;  // screen position of the press

    void WorldHandPointerUpdate();

  private:
    void Press(Vector2 pointer);
    void Drag();
};

}  // namespace drillmoor
