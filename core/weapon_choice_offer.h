#pragma once
// What the HUD's weapon panel reads of a weapon choice to badge its video option
// (UIManager::TurnOnWeaponPanel): the shooting levels' choice implements it.

namespace drillmoor {

class WeaponChoiceOffer {
  public:
    // Whether one of the two options waits behind a rewarded video, and which (1 or 2).
    virtual bool HaveRvVideos() const = 0;
    virtual int ChooseOption() const = 0;

  protected:
    ~WeaponChoiceOffer() = default;
};

}  // namespace drillmoor
