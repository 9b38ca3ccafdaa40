#pragma once
// The grenade thrower's animation events: the throw, the pin in the index finger, a timed event list and the
// other characters' animations.

#include <string>
#include <vector>

#include "core/delay_event.h"
#include "core/drillmoor.h"
#include "platform/animator.h"
#include "shooting/player_grande_projection.h"

namespace drillmoor {

class AnimationEvents : public Behaviour, public AnimationEventTarget {
  public:
    Ref<PlayerGrandeProjection> grenade;
    Ref<GameObject> grenadeIndexFingerPin;
    std::vector<Ref<Animator>> characterAnim;
    std::vector<DelayEvent> EventsSequeance;

    void ListAnimationEvents(AnimationEventTable& table) override;

    void ThrowGrenade();
    void TurnOffPin();
    void TurnOnPin();
    // Plays EventsSequeance as one timed sequence.
    void CallEvents();
    // Every animator of characterAnim plays the state.
    void PlayCharacterAnimation(const std::string& state);
};

}  // namespace drillmoor
