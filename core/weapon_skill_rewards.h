#pragma once
// The weapon skill rewards of the training ground as the level clock and the drill's end screens reach them:
// the progression's skill rewards implement it and take `instance` when they are created. Callers test the
// slot: only the training ground has them.

#include "core/drillmoor.h"

namespace drillmoor {

class WeaponSkillRewards {
  public:
    static inline Ref<WeaponSkillRewards> instance;

    // Takes a finished drill's score for drill weapon `gun`.
    virtual void UpdateRewardStatus(int gun, int score) = 0;
    // The skill reveal at a drill's end screens; sets UIManager::turnOnTrainingLeaderboard.
    virtual void ShowSkillsPanel() = 0;
    // Stores the active weapon's progress when the points leaderboard opens.
    virtual void SaveProgressBarValue() = 0;

  protected:
    ~WeaponSkillRewards() = default;
};

}  // namespace drillmoor
