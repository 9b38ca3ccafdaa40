// The kit layout as the program plays it: what the scenario script cannot see, the crate on the table.

#include <gtest/gtest.h>

#include <string>

#include "core/joystick_manager.h"
#include "tests/scenes/campaign_run.h"

namespace drillmoor::testing {
namespace {

constexpr const char* kStarted = R"(set int LevelNo 10
set int "Daily Reward Progress" 8
wait 3.5
click tapToStartUi
wait 1
)";

class JoystickLevelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(run.Open(kStarted).Passed());
        joystick = JoystickManager::instance;
        ASSERT_TRUE(joystick);
        crate = joystick->brush;
        ASSERT_TRUE(crate);
    }

    void Play(const std::string& script) {
        const engine::ScriptOutcome outcome = run.Continue(script);
        ASSERT_TRUE(outcome.Passed()) << outcome.line << ": " << outcome.message;
    }

    engine::Vector3 CrateAt() const { return crate->GetTransform().Position(); }
    bool MarkerShown() const { return run.Runtime().FindObject("tableEdgeMarker") != nullptr; }

    TempDataFolder folder;
    CampaignRun run{folder.Path()};
    engine::Ref<JoystickManager> joystick;
    engine::Ref<engine::GameObject> crate;
};

TEST_F(JoystickLevelTest, TheCrateFollowsTheFingerAndStaysOnTheTableUntilTheLevelEnds) {
    EXPECT_TRUE(joystick->IsActiveAndEnabled());
    EXPECT_TRUE(MarkerShown());
    const engine::Vector3 start = CrateAt();

    // From the crate to past the table's right edge: the crate stops at the edge, lifted with the finger.
    Play("drag 218 745 1000 1000 1");
    EXPECT_FLOAT_EQ(CrateAt().x, joystick->maxX);
    EXPECT_GT(CrateAt().y, start.y + 0.5f);
    EXPECT_FLOAT_EQ(CrateAt().z, start.z);
    Play("drag 1000 1000 700 1000 0.5");
    EXPECT_LT(CrateAt().x, joystick->maxX - 0.5f);

    const engine::Vector3 placed = CrateAt();
    Play("click confirmButton\nwait 0.5\ndrag 700 1000 300 700 0.5");
    EXPECT_FALSE(joystick->IsActiveAndEnabled());
    EXPECT_FALSE(MarkerShown());
    EXPECT_EQ(CrateAt(), placed);
}

}  // namespace
}  // namespace drillmoor::testing
