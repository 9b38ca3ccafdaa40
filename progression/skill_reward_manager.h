#pragma once
// The weapon skill rewards of the drills. So far only the calls of the level clock, the training ground and
// the player's gun; the rewards themselves come with the progression.

#include "core/drillmoor.h"
#include "core/weapon_skill_rewards.h"

namespace drillmoor {

class SkillRewardManager : public Behaviour, public WeaponSkillRewards {
  public:
    static inline Ref<SkillRewardManager> Instance;

    // The first one takes both slots, its own and the game core's; a later one destroys its object.
    void OnCreated() override;

    // Takes a finished drill's score for weapon `gun`.
    void UpdateRewardStatus(int gun, int score) override;
    // The skill reveal at a drill's end screens; sets UIManager::turnOnTrainingLeaderboard.
    void ShowSkillsPanel() override;
    // Stores the active weapon's progress when the points leaderboard opens.
    void SaveProgressBarValue() override;
    // A drill's scoring hit moves the active weapon's skill bar on.
    void AddProgressPoint();
};

}  // namespace drillmoor
