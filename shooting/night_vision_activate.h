#pragma once
// The night-vision switch of a dark level: a green ambient light and overlay, without the fog.

#include "core/drillmoor.h"

namespace drillmoor {

class NightVisionActivate : public Behaviour {
  public:
    Color defaultLight;
    Color nightVisionColor;
    bool activateNightVision = false;
    Ref<GameObject> nightVisionObject;  // the green overlay
    bool fogActive = true;              // the level has fog while night vision is off

    // The button's switch: on, the night-vision light and overlay; off, the level's own light and fog.
    void ToggleNightVision();
};

}  // namespace drillmoor
