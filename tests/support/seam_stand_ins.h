#pragma once
// Stand-ins for the later layers' parts that the game core reaches through its interfaces, for the core's
// tests: each records what the core asked of it, and answers what a test sets.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/drillmoor.h"
#include "core/id_check_decisions.h"
#include "core/medal_award.h"
#include "core/player_gun.h"
#include "core/promotion_road_map.h"
#include "core/rank_bar.h"
#include "core/scene_objects.h"
#include "core/weapon_skill_rewards.h"

namespace drillmoor {

class StandInRankBar : public Behaviour, public RankBar {
  public:
    Ref<Button> rankPanelButton;
    int itemUpdates = 0;

    void UpdateItem() override { ++itemUpdates; }
    Ref<Button> RankPanelButton() const override { return rankPanelButton; }
};

class StandInRoadMap : public Behaviour, public PromotionRoadMap {
  public:
    float panelPopUpSpeed = 0;
    int shows = 0;

    float PanelPopUpSpeed() const override { return panelPopUpSpeed; }
    void ShowRankPanelWithAnimation() override { ++shows; }
};

class StandInMedalAward : public Behaviour, public MedalAward {
  public:
    int awards = 0;

    void UnlockMedal() override { ++awards; }
};

// Takes the core's slot when it is created.
class StandInSkillRewards : public Behaviour, public WeaponSkillRewards {
  public:
    std::vector<std::pair<int, int>> drillScores;  // gun and score of each finished drill
    int reveals = 0;
    int progressSaves = 0;

    void OnCreated() override { instance = this; }
    void UpdateRewardStatus(int gun, int score) override { drillScores.emplace_back(gun, score); }
    void ShowSkillsPanel() override { ++reveals; }
    void SaveProgressBarValue() override { ++progressSaves; }
};

class StandInGun : public Behaviour, public PlayerGun {
  public:
    Guntype guntype = Guntype::Pistol;
    int totalScore = 0;
    std::string savingString;
    int skillLooks = 0;

    Guntype GunType() const override { return guntype; }
    int TotalScore() const override { return totalScore; }
    const std::string& PointsKey() const override { return savingString; }
    void PutOnSkillLook() override { ++skillLooks; }
};

class StandInIdCheck : public Behaviour, public IdCheckDecisions {
  public:
    std::optional<Decision> decision;

    std::optional<Decision> LastDecision() const override { return decision; }
};

}  // namespace drillmoor
