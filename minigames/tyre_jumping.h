#pragma once
// Tyre jumping: each tap makes the soldier jump into the next tyre, right and left in turn, and moves him on
// a step; the last jump ends the level.

#include "core/drillmoor.h"
#include "platform/animator.h"
#include "platform/event.h"
#include "platform/math.h"

namespace drillmoor {

class TyreJumping : public Behaviour {
  public:
    int totalJumps = 5;         // jumps left
    Ref<GameObject> rightJump;  // the jump hints, hidden at the end
    Ref<GameObject> leftJump;
    float jumpPropRotationSpeed = 0.25f;  // seconds of a prop's turn
    Ref<Animator> anim;
    Ref<GameObject> player;
    EventList OnClickEvent;  // fired on every tap
    bool isRightJump = true;

    void OnFirstFrame() override;
    void OnDeactivated() override;

    // Turns the prop to (0, angle, 0) locally; its first collider is off while it turns.
    void RotateJumpProp(GameObject& object, float angle);

  private:
    void OnTap(Vector2 position);
};

}  // namespace drillmoor
