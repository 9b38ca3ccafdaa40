#pragma once
// The promotion road map. So far only what the HUD's dialogue pop-up uses; the road map itself comes with the
// progression.

#include "core/drillmoor.h"
#include "core/promotion_road_map.h"

namespace drillmoor {

class RankRoadMap : public Behaviour, public PromotionRoadMap {
  public:
    float panelPopUpSpeed = 0;  // seconds the panel takes to scale in

    float PanelPopUpSpeed() const override { return panelPopUpSpeed; }
    void ShowRankPanelWithAnimation() override;
};

}  // namespace drillmoor
