#pragma once
// The grenade in the thrower's hand. So far only the release its animation calls; the throw itself comes with
// grenade throwing.

#include "core/drillmoor.h"

namespace drillmoor {

class PlayerGrandeProjection : public Behaviour {
  public:
    // Lets the grenade go along its aimed arc.
    void ShootBall() {
        // Comes with grenade throwing.
    }
};

}  // namespace drillmoor
