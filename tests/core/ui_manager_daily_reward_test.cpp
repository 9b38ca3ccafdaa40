/*
 * Plays the daily reward panel in a simulated level HUD and reads back the stored settings, the
 * coin count, the reveal and the tiles. Most tests go through OpenDue, which seeds progress and
 * date, starts the scene, marks the reward as due and opens the panel. A press writes its result
 * to the settings at once, while reveals, coin counting and fade-outs follow as simulated time is
 * stepped. A test that runs several cases replaces the runtime before each one, so nothing stored
 * by one claim reaches the next.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/coin_economy_manager.h"
#include "core/ui_manager.h"
#include "platform/date_time.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/typed_settings.h"
#include "tests/support/hud_fixture.h"

namespace drillmoor {
namespace {

// The level HUD with reward pictures of its own.
void BuildLevel(UIManager& ui) {
    // Nine pictures serve eight claims: the claim at progress 6 shows two, p6 and then p7, which
    // moves the one at progress 7 on to p8.
    ui.dailyRewardSprites = {"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8"};
}

class DailyRewardTest : public HudTest {
  protected:
    // A scene where reward `progress` is due and its panel open.
    void OpenDue(int progress) {
        // Progress and date go in before the scene is built, so its start-up already finds them.
        Settings::SetInt("Daily Reward Progress", progress);
        runtime->SetLocalNow(*DateTime::Make(2026, 5, 1, 12, 0, 0));
        StartHudScene(BuildLevel);
        StepFrames(1);
        // Set by hand before the panel opens, because a press on the claim button is ignored while
        // this is false.
        ui().hasDailyReward = true;
        ui().EnableDailyRewardPanel();
        StepSeconds(0.5);
    }
    int Coins() const { return CoinEconomyManager::EarnedCoins(); }
    // Picture and caption are joined so that one comparison catches a mismatch in either, as in
    // "p0 2000".
    std::string Reveal() { return ui().dailyRewardShowImage->sprite + " " + ui().dailyRewardShowText->text; }
    int Progress() const { return Settings::GetInt("Daily Reward Progress"); }
};

TEST_F(DailyRewardTest, EachOfTheEightClaimsShowsAndGrantsItsReward) {
    struct Case {
        // Claims already taken, which is also the index of the tile being claimed: 0 for the first
        // reward, 7 for the eighth.
        int progress;
        const char* reveal;
        std::optional<const char*> secondReveal;  // the seventh reward shows two
        int coins;
        bool jeep;
        bool medal;
        double closesAt;  // seconds from the press until the reveal and the panel fade out
    };
    const Case cases[] = {
        {0, "p0 2000", std::nullopt, 2000, false, false, 2.75},
        {1, "p1 GOLDEN EAGLE", std::nullopt, 0, false, false, 2},
        {2, "p2 Jeep UNLOCk", std::nullopt, 0, true, false, 2},
        {3, "p3 CONSISTENCY Medal", std::nullopt, 0, false, true, 2},
        {4, "p4 SNIPER", std::nullopt, 0, false, false, 2},
        {5, "p5 SHOTGUN", std::nullopt, 0, false, false, 2},
        {6, "p6 AIR BASE", "p7 10000", 10000, false, false, 5.25},
        {7, "p8 GoldenMini Gun", std::nullopt, 0, false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reveal);
        // The jeep, medal and coin checks below expect a clean store; the medal won at progress 3
        // would otherwise fail the case after it.
        runtime = std::make_unique<Runtime>();
        OpenDue(c.progress);
        EXPECT_TRUE(ui().dailyRewardClaimBtn->IsActive());
        const int before = Coins();
        ui().DailyRewardClaimButton();
        // Recorded at the press, before anything is shown.
        EXPECT_EQ(Progress(), c.progress + 1);
        EXPECT_EQ(Settings::GetString("Last_Daily_Reward_Date"), "01-05-2026");
        EXPECT_EQ(TypedSettings::GetBool("Jeep Production Unit 1 Unlocked", false), c.jeep);
        EXPECT_EQ(Settings::HasKey("BadgesUnlock"), c.medal);
        // The stored total has the prize at the press, 200 + 2000 = 2200 in the first case, while
        // the count read by Coins() moves only later.
        EXPECT_EQ(Settings::GetInt("Coin Count"), 200 + c.coins);
        // Seconds since the press, kept so that the step up to closesAt comes out right with or
        // without a second reveal.
        double elapsed = 0.6;
        StepSeconds(elapsed);
        EXPECT_EQ(Reveal(), c.reveal);
        EXPECT_TRUE(ui().dailyRewardShowPanel->Owner().IsActive());
        if (c.secondReveal) {
            StepSeconds(2);
            elapsed += 2;
            EXPECT_EQ(Reveal(), *c.secondReveal);
            EXPECT_TRUE(ui().dailyRewardShowPanel->Owner().IsActive());
        }
        // The running count is still untouched 0.6 s after the press, or 2.6 s after it in the
        // case with two reveals.
        EXPECT_EQ(Coins(), before);
        // Stops 0.1 s short of the close. The first case steps 2.75 - 0.1 - 0.6 = 2.05 s to reach
        // 2.65 s; the seventh steps 2.55 s to reach 5.15 s.
        StepSeconds(c.closesAt - 0.1 - elapsed);
        EXPECT_EQ(ui().dailyRewardShowPanel->alpha, 1);
        EXPECT_EQ(ui().dailyRewardPanel->alpha, 1);
        // Ends 0.6 s past closesAt, which leaves time for the fade-outs.
        StepSeconds(0.7);
        EXPECT_EQ(Coins(), before + c.coins);
        EXPECT_FALSE(ui().dailyRewardShowPanel->Owner().IsActive());
        EXPECT_FALSE(ui().dailyRewardPanel->Owner().IsActive());
        EXPECT_TRUE(ui().tapToStartUi->IsActive());
        // The tile's mark is on, for the panel's next opening.
        EXPECT_TRUE(
            ui().dailyRewardElements[static_cast<size_t>(c.progress)].claimedIndicator->IsActiveSelf());
    }
}

TEST_F(DailyRewardTest, TheFirstCoinsCountInFromThreeQuartersOfASecondAndFlyToTheCoinIcon) {
    OpenDue(0);
    const int before = Coins();
    ui().DailyRewardClaimButton();
    // Just short of the 0.75 s at which the count begins.
    StepSeconds(0.7);
    EXPECT_EQ(Coins(), before);
    // Where the coins head for: the icon moves on as the count grows the label.
    const Vector3 icon = ui().coinIcon->GetTransform().Position();
    // Now 1.5 s after the press, so the count must be strictly between its two ends.
    StepSeconds(0.8);
    EXPECT_GT(Coins(), before);
    EXPECT_LT(Coins(), before + 2000);
    const Transform& coins = ui().dailyRewardesCoinP->GetTransform();
    EXPECT_TRUE(coins.Child(coins.ChildCount() - 1)->Owner().IsActive());  // the last coin is still flying
    StepSeconds(0.8);
    EXPECT_EQ(Coins(), before + 2000);
    // The HUD's ten coins set off 0.1 s apart, pop for 0.25 s and fly for 0.5 s: the last lands at 2.4 s.
    ASSERT_EQ(coins.ChildCount(), 10);
    // Reaches 2.45 s, just past the last landing at 0.75 + 9 x 0.1 + 0.25 + 0.5 = 2.4 s.
    StepSeconds(0.15);
    for (const Transform* coin : coins.Children()) {
        EXPECT_FALSE(coin->Owner().IsActive());
        EXPECT_EQ(coin->Position().x, icon.x);
    }
}

TEST_F(DailyRewardTest, TheMedalListIsExtendedToNineEntriesAndKeepsWhatItHeld) {
    struct Case {
        const char* what;
        // When this is empty the key is not written at all, which is not the same as storing an
        // empty list.
        std::optional<std::vector<bool>> stored;
        std::vector<bool> expected;
    };
    const std::vector<bool> twelve = {true,  false, false, false, false, false,
                                      false, false, false, false, false, true};
    std::vector<bool> twelveWon = twelve;
    // The claim wins entry 8, the ninth. The true values at 0 and 11 must survive, and the list
    // must not be cut down to nine.
    twelveWon[8] = true;
    const Case cases[] = {
        {"no list", std::nullopt, {false, false, false, false, false, false, false, false, true}},
        {"a short list",
         std::vector<bool>{false, true, true},
         {false, true, true, false, false, false, false, false, true}},
        {"a longer list", twelve, twelveWon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime = std::make_unique<Runtime>();
        if (c.stored) TypedSettings::SetList<bool>("BadgesUnlock", *c.stored);
        OpenDue(3);
        ui().DailyRewardClaimButton();
        EXPECT_EQ(TypedSettings::GetList<bool>("BadgesUnlock", {}), c.expected);
    }
}

TEST_F(DailyRewardTest, OnlyADueRewardCanBeClaimedAndOnlyOncePerScene) {
    OpenDue(1);
    ui().DailyRewardClaimButton();
    // The second press must change nothing, or progress would read 3.
    ui().DailyRewardClaimButton();
    EXPECT_EQ(Progress(), 2);

    runtime = std::make_unique<Runtime>();
    OpenDue(1);
    // Cleared after the panel has opened, so it is the press itself that has to check the flag.
    ui().hasDailyReward = false;
    ui().DailyRewardClaimButton();
    StepSeconds(3);
    EXPECT_EQ(Progress(), 1);
    EXPECT_FALSE(ui().dailyRewardShowPanel->Owner().IsActive());
}

TEST_F(DailyRewardTest, TheTilesMarkClaimedDaysAndTheNextOne) {
    OpenDue(3);
    ui().SetDailyRewardPanel();
    for (size_t day = 0; day < ui().dailyRewardElements.size(); ++day) {
        SCOPED_TRACE(day);
        const DailyRewardElementInfo& tile = ui().dailyRewardElements[day];
        // With progress 3, tiles 0 to 2 are marked claimed, tiles 3 and up keep their day label,
        // and tile 3 alone has the highlighted background.
        EXPECT_EQ(tile.claimedIndicator->IsActive(), day < 3);
        EXPECT_EQ(tile.dayIndicator->IsActive(), day >= 3);
        EXPECT_EQ(tile.currentRewardBG->IsActive(), day == 3);
    }
}

TEST_F(DailyRewardTest, OpenedFromTheHubWithoutADueRewardThePanelHasNoClaimButton) {
    StartHudScene(BuildLevel);
    StepFrames(1);
    ui().EnableDailyRewardPanel();
    // The fade starts from fully transparent at the call and has finished by 0.6 s.
    EXPECT_EQ(ui().dailyRewardPanel->alpha, 0);
    StepSeconds(0.6);
    EXPECT_EQ(ui().dailyRewardPanel->alpha, 1);
    EXPECT_FALSE(ui().dailyRewardClaimBtn->IsActive());
    EXPECT_FALSE(ui().tapToStartUi->IsActive());
    // With this off, closing the panel must leave the start prompt hidden; after a claim, by
    // contrast, the prompt comes back.
    ui().turnOnUiOnClose = false;
    ui().DisableDailyRewardsPanel();
    StepSeconds(0.6);
    EXPECT_FALSE(ui().dailyRewardPanel->Owner().IsActive());
    EXPECT_FALSE(ui().tapToStartUi->IsActive());
}

}  // namespace
}  // namespace drillmoor
