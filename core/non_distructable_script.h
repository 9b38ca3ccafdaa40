#pragma once
// Starts the publisher SDK and carries the idle base's visit flag across scene loads.

#include "core/drillmoor.h"

namespace drillmoor {

class NonDistructableScript : public Behaviour {
  public:
    static inline Ref<NonDistructableScript> Instance;

    // True while the player is inside a visit to the idle base; only the base HUD reads and writes it.
    bool storeEnabled = false;

    void OnCreated() override;
};

}  // namespace drillmoor
