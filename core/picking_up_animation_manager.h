#pragma once
// The pick-up moment of a staged level: the level's object slides to where the character takes it, the
// character starts picking it up, the object goes into the animated hand, and the level moves to its next
// stage.

#include <string_view>

#include "core/drillmoor.h"
#include "platform/animator.h"

namespace drillmoor {

class PickingUpAnimationManager : public Behaviour {
  public:
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr std::string_view kPickUpTrigger = "Start Pickup Anim";

    Ref<Transform> stageGunPos;  // where the object is handed over
    Ref<Animator> characterAnim;
    Ref<Transform> animControlTrans;  // inside the character's animated hand
    float parentingDelay = 0;         // from the start of the pick-up to the object in the hand
    float stageCompleteDelay = 0;     // from the object in the hand to the next stage

    void OnActivated() override;

  private:
    void Arrived();
    Routine PickUp();
};

}  // namespace drillmoor
