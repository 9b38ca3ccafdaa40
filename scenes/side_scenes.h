#pragma once
// The side scenes the hub opens by name: the base ("Ideals V3", scenes/base_scene.h), and stand-ins for
// "Store 2" and "Gun Store": a title and a back button that returns to the campaign level the player is on.
// "Training Ground" is a scene of its own.

#include "platform/engine.h"

namespace drillmoor {

// The stand-ins' back button.
class ReturnToCampaign : public engine::Behaviour {
  public:
    // Loads the scene stored under "LevelNo".
    void Back();
};

// Adds the base and the stand-ins, in that order, after the indexed scenes.
void AddSideScenes(engine::BuildList& builds);

}  // namespace drillmoor
