#pragma once
// The rank bar and the unlock-item bar of the level HUD. So far only the call the level end makes; the bars
// themselves come with the progression.

#include "core/drillmoor.h"
#include "core/rank_bar.h"

namespace drillmoor {

class RankAndUnlockUI : public Behaviour, public RankBar {
  public:
    Ref<Button> rankPanelButton;  // opens the promotion road map from the start screen

    // Moves the unlock-item bar on by the level just completed; called once per level end.
    void UpdateItem() override;
    Ref<Button> RankPanelButton() const override { return rankPanelButton; }
};

}  // namespace drillmoor
