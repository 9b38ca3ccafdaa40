// The hub on the demo levels' start screens as the campaign opens it: which buttons a player sees, which of
// them take a press, and where the newly opened one leads.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/ui_manager.h"
#include "platform/time.h"
#include "tests/scenes/campaign_run.h"

namespace drillmoor::testing {
namespace {

struct Look {
    bool shown;
    bool pressable;
    bool locked;
    bool operator==(const Look&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Look& look) {
    return out << (look.shown ? "shown" : "hidden") << (look.pressable ? ", pressable" : ", not pressable")
               << (look.locked ? ", locked" : ", open");
}

// What the player sees of a hub button: nothing of a hidden one, a badge only on a shown one.
Look LookOf(const Ref<Button>& button, const Ref<GameObject>& lockBadge) {
    const bool shown = button->Owner().IsActive();
    return {shown, shown && button->interactable, lockBadge->IsActive()};
}

constexpr Look kHidden{false, false, false};
constexpr Look kLocked{true, false, true};
constexpr Look kOpen{true, true, false};

struct GateCase {
    int levelNo;
    Look daily, camp, gunStore, training, store;
    bool storeTutorial;
    const char* openButton;  // the button this level opens, and what its press shows
    const char* opensScene;  // empty: the daily reward panel opens again
};

std::ostream& operator<<(std::ostream& out, const GateCase& c) {
    return out << "LevelNo " << c.levelNo;
}

class HubGatesTest : public ::testing::TestWithParam<GateCase> {
  protected:
    TempDataFolder folder;
    CampaignRun run{folder.Path()};
};

TEST_P(HubGatesTest, TheStartScreenOffersTheHubButtonsTheCampaignHasOpened) {
    const GateCase& c = GetParam();
    const std::string level = std::to_string(c.levelNo);
    const engine::ScriptOutcome start =
        run.Open("set int LevelNo " + level + "\nclock 2026-03-02 10:00:00\nwait 3.5\nexpect scene " + level +
                 "\nexpect text dailyRewardClaimText \"CLAIM\"\n");
    ASSERT_TRUE(start.Passed()) << start.line << ": " << start.message;

    const UIManager& hud = *UIManager::instance;
    EXPECT_EQ(LookOf(hud.dailyRewardButtonRef, hud.dailyRewardLockImage), c.daily);
    EXPECT_EQ(LookOf(hud.campButtonRef, hud.campRewardLockImage), c.camp);
    EXPECT_EQ(LookOf(hud.gunStoreButtonRef, hud.gunStoreLockImage), c.gunStore);
    EXPECT_EQ(LookOf(hud.TrainingGroundButtonRef, hud.trainingLockImage), c.training);
    EXPECT_EQ(LookOf(hud.storeButtonRef, hud.storeLockImage), c.store);
    EXPECT_EQ(hud.storeTutorialHand->IsActive(), c.storeTutorial);
    EXPECT_EQ(hud.storeUiBgImage->IsActive(), c.storeTutorial);

    // The day's reward covers the hub until it is put away; during the store tutorial the start screen
    // stays away too, so the store is the way on.
    std::string hub = "click dailyRewardCloseButton\nwait 0.6\n";
    hub += c.storeTutorial ? "" : "expect text tapToStartText \"TAP TO START\"\n";
    hub += "click " + std::string(c.openButton) + "\nwait 0.6\n";
    hub += *c.opensScene ? "expect scene \"" + std::string(c.opensScene) + "\"\n"
                         : std::string("expect text dailyRewardClaimText \"CLAIM\"\n");
    const engine::ScriptOutcome pressed = run.Continue(hub);
    EXPECT_TRUE(pressed.Passed()) << pressed.line << ": " << pressed.message;
}

INSTANTIATE_TEST_SUITE_P(
    DemoLevels, HubGatesTest,
    ::testing::Values(
        // The daily reward opens first; the camp shows locked, the store is still shut.
        GateCase{3, kOpen, kLocked, kHidden, kHidden, kLocked, false, "dailRewardButton", ""},
        // The gun store and the training ground join.
        GateCase{5, kOpen, kLocked, kOpen, kOpen, kLocked, false, "gunStoreButton", "Gun Store"},
        // The camp opens.
        GateCase{9, kOpen, kOpen, kOpen, kOpen, kLocked, false, "campButton", "Ideals V3"},
        // The store takes the gun store's place, and its tutorial holds the rest of the hub until it is seen.
        GateCase{29, kLocked, kLocked, kHidden, kLocked, kOpen, true, "storeButton", "Store 2"}),
    [](const ::testing::TestParamInfo<GateCase>& info) {
        return "LevelNo" + std::to_string(info.param.levelNo);
    });

// The settings' level list: built when first opened, each entry a jump to its scene, out of the paused game.
TEST(HubLevelListTest, AnEntryOfTheSettingsLevelListJumpsToItsSceneWithoutStartingTheLevelLeft) {
    TempDataFolder folder;
    CampaignRun run(folder.Path());
    const engine::ScriptOutcome jumped = run.Open(R"(clock 2026-03-02 10:00:00
wait 3.5
expect scene 1
click settingButton
click levelNameButton
wait 0.5
expect text 12 "12"
click 12
wait 0.1
expect scene 12
expect key LevelNo 12
expect key CurrentDayForReward 12
expect text dayText "Boot Shine 12"
)");
    ASSERT_TRUE(jumped.Passed()) << jumped.line << ": " << jumped.message;
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_FALSE(engine::Audio::IsPaused());
    // Level 1 was left from its start screen: it never started.
    for (const std::string& event : run.Journal("analytics"))
        EXPECT_FALSE(event.starts_with("mission_started"));
}

// The reward panel of a due day puts the start screen away; the level behind it must wait for the player's
// tap after the panel has gone, and then start once.
TEST(HubDailyRewardTest, TheLevelBehindTheDailyRewardStartsOnceOnTheTapAfterThePanel) {
    TempDataFolder folder;
    CampaignRun run(folder.Path());
    const auto missionsStarted = [&run] {
        const std::vector<std::string> events = run.Journal("analytics");
        return std::count_if(events.begin(), events.end(),
                             [](const std::string& event) { return event.starts_with("mission_started"); });
    };
    const engine::ScriptOutcome opened = run.Open(R"(clock 2026-03-02 10:00:00
set int LevelNo 3
wait 3.5
expect scene 3
expect hidden tapToStartText
wait 2
expect hidden tutorialText
click dailyRewardCloseButton
wait 1
expect shown tapToStartText
)");
    ASSERT_TRUE(opened.Passed()) << opened.line << ": " << opened.message;
    EXPECT_EQ(missionsStarted(), 0);
    const engine::ScriptOutcome started = run.Continue(R"(click tapToStartUi
wait 1
expect text tutorialText "Tap DONE when your boots shine"
)");
    ASSERT_TRUE(started.Passed()) << started.line << ": " << started.message;
    EXPECT_EQ(missionsStarted(), 1);
}

}  // namespace
}  // namespace drillmoor::testing
