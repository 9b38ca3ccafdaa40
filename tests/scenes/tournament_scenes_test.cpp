// The demo tournament levels where a script cannot look: the level clock behind the HUD's own panels.

#include <gtest/gtest.h>

#include "core/training_time.h"
#include "core/ui_manager.h"
#include "tests/scenes/campaign_run.h"

namespace drillmoor::testing {
namespace {

TEST(TournamentLevelTest, TheRunWaitsForTheTapAfterTheDailyReward) {
    TempDataFolder folder;
    CampaignRun run(folder.Path());
    // Level 1 has no daily reward; from level 3 on one is due and opens over the tournament level.
    ASSERT_TRUE(run.Open("clock 2026-03-02 11:00:00\n"
                         "wait 3.5\n"
                         "set int LevelNo 5\n"
                         "click leaderBoardButton\n"
                         "wait 0.5\n"
                         "click playButton0\n"
                         "wait 5\n")
                    .Passed());
    UIManager& hud = *UIManager::instance;
    ASSERT_TRUE(hud.dailyRewardPanel->Owner().IsActiveSelf());
    EXPECT_EQ(run.Runtime().FindObject("TrainingTime"), nullptr)
        << "the overlay went with the daily reward, not with a tap";

    hud.DisableDailyRewardsPanel();
    ASSERT_TRUE(run.Continue("wait 1\nclick tapToStartUi\nwait 4\n").Passed());
    ASSERT_TRUE(TrainingTime::trainingTime);
    EXPECT_GT(TrainingTime::trainingTime->time, 0.5f);
    EXPECT_EQ(hud.confirmButton->anchoredPosition.x, 10) << "the finish is offered";
}

}  // namespace
}  // namespace drillmoor::testing
