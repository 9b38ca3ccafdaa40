#include "progression/skill_reward_manager.h"

namespace drillmoor {

void SkillRewardManager::UpdateRewardStatus(int /*gun*/, int /*score*/) {
    // Subsystem 2 (progression) fills this in with the skill bar and its rewards.
}

void SkillRewardManager::ShowSkillsPanel() {
    // Subsystem 2 (progression) fills this in with the skill reveal.
}

void SkillRewardManager::SaveProgressBarValue() {
    // Subsystem 2 (progression) fills this in with the saved skill bar.
}

}  // namespace drillmoor
