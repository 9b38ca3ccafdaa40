#pragma once
// An enemy hanging from a parachute: he glides to his landing point and plays his end list there, unless a
// shot brings him down first (the canopy gone, gravity on, the trigger "ParachuteFail"). The optional auto
// transition plays its own list `speed` seconds after the first frame, shot or not, unless stopped.

#include <vector>

#include "core/delay_event.h"
#include "core/drillmoor.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/rigidbody.h"
#include "shooting/i_on_get_shot.h"

namespace drillmoor {

class ParachuteEnemy : public Behaviour, public IOnGetShot {
  public:
    bool autoTransition = false;
    Ref<Rigidbody> rb;  // gravity off until shot
    float speed = 0;    // seconds of the glide, and the auto transition's wait
    Ref<Transform> targetPos;
    Ref<Collider> myCollider;
    Ref<GameObject> parachute;
    Ref<Animator> animator;
    bool isDead = false;
    std::vector<DelayEvent> endEvent;
    std::vector<DelayEvent> transitionEvents;
    RoutineHandle transitionRoutine;

    void OnFirstFrame() override;
    void OnGetShot() override;
    void StopTransition();

  private:
    Routine Transition();
};

}  // namespace drillmoor
