#pragma once
// A prop of the bunker that the recruit tidies up: its kind names its animator's trigger.

#include "core/drillmoor.h"
#include "platform/animator.h"

namespace drillmoor {

enum class BunkerObjectType { Pant, Shirt, Bed };

class BunkerObjects : public Behaviour {
  public:
    BunkerObjectType ObjectType = BunkerObjectType::Pant;
    Ref<engine::Animator> Animator;

    // Sets the trigger "Pant", "Shirt" or "Bed".
    void PlayObjectAnimation();
};

}  // namespace drillmoor
