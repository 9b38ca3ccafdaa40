// A daily reward claimed and the app killed during its reveal: the claim, its coins and its date are kept,
// and the same day offers no second one.

#include <gtest/gtest.h>

#include "core/ui_manager.h"
#include "tests/scenes/campaign_run.h"

namespace drillmoor::testing {
namespace {

TEST(DailyRewardRestartTest, AClaimCutShortByARestartIsKeptAndNotOfferedAgainThatDay) {
    TempDataFolder folder;
    CampaignRun run(folder.Path());
    // The reveal is on screen, its coins not yet counted in, when the app dies.
    const engine::ScriptOutcome claimed = run.Open(R"(set int LevelNo 3
clock 2026-03-02 10:00:00
wait 3.5
expect scene 3
click dailyRewardClaimBtn
wait 0.3
expect text dailyRewardShowText "2000"
expect text coinCount "200"
expect key "Daily Reward Progress" 1
expect key Last_Daily_Reward_Date "02-03-2026"
expect key "Coin Count" 2200
)");
    ASSERT_TRUE(claimed.Passed()) << claimed.line << ": " << claimed.message;

    const engine::ScriptOutcome sameDay = run.Open(R"(clock 2026-03-02 10:05:00
wait 3.5
expect scene 3
expect text coinCount "2200"
expect key "Daily Reward Progress" 1
expect text tapToStartText "TAP TO START"
click dailRewardButton
wait 0.6
expect text dailyRewardElements1/dayIndicator "DAY 2"
)");
    ASSERT_TRUE(sameDay.Passed()) << sameDay.line << ": " << sameDay.message;
    // The hub's button shows the tiles, with nothing to claim.
    EXPECT_TRUE(UIManager::instance->dailyRewardPanel->Owner().IsActive());
    EXPECT_FALSE(UIManager::instance->dailyRewardClaimBtn->IsActive());
    EXPECT_TRUE(UIManager::instance->dailyRewardElements[0].claimedIndicator->IsActive());

    const engine::ScriptOutcome nextDay = run.Play(R"(clock 2026-03-03 08:00:00
wait 3.5
expect scene 3
expect text dailyRewardClaimText "CLAIM"
click dailyRewardClaimBtn
wait 0.6
expect text dailyRewardShowText "GOLDEN EAGLE"
expect key "Daily Reward Progress" 2
expect key Last_Daily_Reward_Date "03-03-2026"
expect key "Coin Count" 2200
)");
    EXPECT_TRUE(nextDay.Passed()) << nextDay.line << ": " << nextDay.message;
}

}  // namespace
}  // namespace drillmoor::testing
