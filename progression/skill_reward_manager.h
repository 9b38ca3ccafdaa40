#pragma once
// The weapon skill rewards of the drills. So far only the calls of the level clock and the training ground;
// the rewards themselves come with the progression.

#include "core/drillmoor.h"

namespace drillmoor {

class SkillRewardManager : public Behaviour {
  public:
    static inline Ref<SkillRewardManager> Instance;

    // Takes a finished drill's score for weapon `gun`.
    void UpdateRewardStatus(int gun, int score);
    // The skill reveal at a drill's end screens; sets UIManager::turnOnTrainingLeaderboard.
    void ShowSkillsPanel();
    // Stores the active weapon's progress when the points leaderboard opens.
    void SaveProgressBarValue();
};

}  // namespace drillmoor
