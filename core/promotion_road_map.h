#pragma once
// The promotion road map as the HUD's dialogue pop-ups open it (UIManager::rankRoadMap, and the component on
// UIManager::rankPanel): the progression's road map implements it.

namespace drillmoor {

class PromotionRoadMap {
  public:
    // Seconds the panel takes to scale in.
    virtual float PanelPopUpSpeed() const = 0;
    virtual void ShowRankPanelWithAnimation() = 0;

  protected:
    ~PromotionRoadMap() = default;
};

}  // namespace drillmoor
