// The aiming drill as the program plays it: what the scenario script cannot see, the aim itself.

#include <gtest/gtest.h>

#include <string>

#include "core/camera_movement.h"
#include "core/ui_manager.h"
#include "platform/camera.h"
#include "platform/settings.h"
#include "tests/scenes/campaign_run.h"

namespace drillmoor::testing {
namespace {

// Level 6 started, with a rifle sensitivity saved and no daily reward in the way.
constexpr const char* kStarted = R"(set int LevelNo 6
set float RifleSensitivity 3.5
set int "Daily Reward Progress" 8
wait 3.5
click tapToStartUi
wait 1
)";

class AimingLevelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(run.Open(kStarted).Passed());
        rig = engine::Camera::Main()->Owner().Get<CameraMovement>();
        ASSERT_TRUE(rig);
        base = rig->orignalRot;
    }

    void Play(const std::string& script) {
        const engine::ScriptOutcome outcome = run.Continue(script);
        ASSERT_TRUE(outcome.Passed()) << outcome.line << ": " << outcome.message;
    }

    TempDataFolder folder;
    CampaignRun run{folder.Path()};
    engine::Ref<CameraMovement> rig;
    engine::Vector3 base;
};

TEST_F(AimingLevelTest, TheStartedLevelAimsTheCameraWithTheRifleAtItsSavedSensitivityWithinTheRange) {
    EXPECT_TRUE(rig->IsActiveAndEnabled());
    EXPECT_EQ(rig->gunType, Guntype::Riffle);
    EXPECT_FLOAT_EQ(rig->swerveSensivity, 3.5f);
    EXPECT_TRUE(UIManager::instance->crossHair->IsActive());

    // 120 pixels to the right over 0.5 s: some 7 degrees at 3.5 degrees per pixel-second.
    Play("drag 540 900 660 900 0.5");
    EXPECT_NEAR(rig->RotY - base.y, 120 * 3.5f / 60, 0.5f);
    EXPECT_NEAR(rig->RotX, base.x, 1e-3);
    const engine::GameObject* rifle = run.Runtime().FindObject("rifle");
    ASSERT_TRUE(rifle);
    EXPECT_TRUE(rifle->GetTransform().IsChildOf(rig->GetTransform()));

    // However far the finger goes, the aim stays on the range.
    Play("drag 100 200 1000 1800 0.5\ndrag 1000 1800 100 200 0.5\ndrag 100 200 1000 1800 0.5");
    EXPECT_NEAR(rig->RotY - base.y, 25, 1e-3);
    EXPECT_NEAR(rig->RotX - base.x, -8, 1e-3);
}

TEST_F(AimingLevelTest, ClosingTheSensitivityPanelSavesTheSlidersAndTheRigTakesTheRifleValue) {
    UIManager& hud = *UIManager::instance;
    EXPECT_FLOAT_EQ(hud.rifleSliderValue, 3.5f);
    hud.rifleSlider->SetValue(6);
    hud.OnClickCloseAdvanceButton();
    EXPECT_FLOAT_EQ(engine::Settings::GetFloat("RifleSensitivity"), 6);
    EXPECT_FLOAT_EQ(rig->swerveSensivity, 6);
}

}  // namespace
}  // namespace drillmoor::testing
