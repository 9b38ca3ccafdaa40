#include "progression/skill_reward_manager.h"

namespace drillmoor {

void SkillRewardManager::OnCreated() {
    if (Instance) {
        Destroy(&Owner());
        return;
    }
    Instance = this;
    WeaponSkillRewards::instance = this;
}

void SkillRewardManager::UpdateRewardStatus(int /*gun*/, int /*score*/) {
    // Comes with the progression: the skill bar and its rewards.
}

void SkillRewardManager::ShowSkillsPanel() {
    // Comes with the progression: the skill reveal.
}

void SkillRewardManager::SaveProgressBarValue() {
    // Comes with the progression: the saved skill bar.
}

void SkillRewardManager::AddProgressPoint() {
    // Comes with the progression: the skill bar's step.
}

}  // namespace drillmoor
