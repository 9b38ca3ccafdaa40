#pragma once
// Stand-ins for the side scenes the hub opens by name ("Ideals V3", "Store 2", "Gun Store"): a title and a
// back button that returns to the campaign level the player is on. "Training Ground" is a scene of its own.

#include "platform/engine.h"

namespace drillmoor {

// The stand-ins' back button.
class ReturnToCampaign : public engine::Behaviour {
  public:
    // Loads the scene stored under "LevelNo".
    void Back();
};

// Adds the stand-ins, after the indexed scenes.
void AddSideScenes(engine::BuildList& builds);

}  // namespace drillmoor
