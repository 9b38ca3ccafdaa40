/*
 * Connects named animation events to handler methods: the table pairs each name with a member
 * function of this object. The handlers are short and pass the event on to the grenade, the pin
 * object, the timed event list or the character animators.
 */
#include "shooting/animation_events.h"

#include "core/scene_objects.h"
#include "platform/animator.h"

namespace drillmoor {

void AnimationEvents::ListAnimationEvents(AnimationEventTable& table) {
    // The string is the key an event is matched by, so it must stay in step with the animation
    // data even if the method is renamed.
    table.Add("ThrowGrenade", this, &AnimationEvents::ThrowGrenade);
    table.Add("TurnOffPin", this, &AnimationEvents::TurnOffPin);
    table.Add("TurnOnPin", this, &AnimationEvents::TurnOnPin);
    table.Add("CallEvents", this, &AnimationEvents::CallEvents);
    table.Add("PlayCharacterAnimation", this, &AnimationEvents::PlayCharacterAnimation);
}

void AnimationEvents::ThrowGrenade() {
    if (grenade) grenade->ShootBall();
}

void AnimationEvents::TurnOffPin() {
    Show(grenadeIndexFingerPin, false);
}

void AnimationEvents::TurnOnPin() {
    Show(grenadeIndexFingerPin, true);
}

void AnimationEvents::CallEvents() {
    StartRoutine(PlayDelayEvents(EventsSequeance));
}

void AnimationEvents::PlayCharacterAnimation(const std::string& state) {
    for (const Ref<Animator>& character : characterAnim)
        if (character) character->Play(state);
}

}  // namespace drillmoor
