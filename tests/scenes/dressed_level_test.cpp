// The helipad drill as the program plays it: the level's progress bar, which a script cannot read.

#include <gtest/gtest.h>

#include <string>

#include "core/ui_manager.h"
#include "tests/scenes/campaign_run.h"

namespace drillmoor::testing {
namespace {

// Level 8 started, with no daily reward in the way, at the squad's salute.
constexpr const char* kStarted = R"(set int LevelNo 8
set int "Daily Reward Progress" 8
clock 2026-06-01 09:00:00
wait 3.5
click tapToStartUi
wait 2
expect text tutorialText "Tap DONE when the squad has saluted"
)";

class DressedLevelTest : public ::testing::Test {
  protected:
    void Play(const std::string& script) {
        const engine::ScriptOutcome outcome = run.Continue(script);
        ASSERT_TRUE(outcome.Passed()) << outcome.line << ": " << outcome.message;
    }
    float Fill() const { return UIManager::instance->progressBarFillImage->fillAmount; }
    bool BarShown() const { return UIManager::instance->progressBarFillImage->Owner().IsActive(); }

    TempDataFolder folder;
    CampaignRun run{folder.Path()};
};

TEST_F(DressedLevelTest, TheBarMovesOneStepForEachStageThatMovesOnHoweverOftenDoneIsPressed) {
    ASSERT_TRUE(run.Open(kStarted).Passed());
    EXPECT_EQ(Fill(), 0);
    // A second DONE while the first still moves the level on is turned away by the stage guard.
    Play(
        "click confirmButton\nwait 0.1\nclick confirmButton\nwait 1\n"
        "expect text tutorialText \"The recruit takes the rifle\"\n");
    EXPECT_NEAR(Fill(), 1.f / 3, 1e-4f);
    EXPECT_TRUE(BarShown());
    Play("wait 4\nexpect text tutorialText \"Tap DONE to send the helicopter off\"\n");
    EXPECT_NEAR(Fill(), 2.f / 3, 1e-4f);
    EXPECT_TRUE(BarShown()) << "one stage still to go";
    Play("click confirmButton\nwait 0.1\nclick confirmButton\nwait 0.5\n");
    EXPECT_NEAR(Fill(), 2.f / 3, 1e-4f) << "the closing shot has not begun";
    Play("wait 2.5\n");
    EXPECT_NEAR(Fill(), 1, 1e-4f);
    EXPECT_FALSE(BarShown()) << "full as the closing shot begins, and put away";
    Play("wait 1.5\nexpect shown endPanel\n");
}

}  // namespace
}  // namespace drillmoor::testing
