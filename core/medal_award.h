#pragma once
// The medal chest as the HUD's medal pop-up reaches it (UIManager::badgeUnlock): the progression's medals
// implement it.

namespace drillmoor {

class MedalAward {
  public:
    // Awards the next medal if this scene has one due.
    virtual void UnlockMedal() = 0;

  protected:
    ~MedalAward() = default;
};

}  // namespace drillmoor
