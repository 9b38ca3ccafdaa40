#pragma once
// The level HUD's rank bar and unlock-item bar as the game core sees them (UIManager::unlockingUiScript):
// the progression's bar implements it.

#include "core/drillmoor.h"
#include "platform/ui/button.h"

namespace drillmoor {

class RankBar {
  public:
    // Moves the unlock-item bar on by the level just completed; called once per level end.
    virtual void UpdateItem() = 0;
    // The button that opens the promotion road map from the start screen; the level's start switches it off.
    virtual Ref<Button> RankPanelButton() const = 0;

  protected:
    ~RankBar() = default;
};

}  // namespace drillmoor
