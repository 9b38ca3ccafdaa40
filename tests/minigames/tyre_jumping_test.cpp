/*
 * Runs a jump sequence of a chosen length by tapping the screen, and separately turns a prop to
 * check its collider. Open builds the scene and fills the two pointers, so it precedes everything
 * else in a test.
 */
#include "minigames/tyre_jumping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input_manager.h"
#include "platform/settings.h"
#include "scenes/world_builder.h"
#include "tests/support/hud_fixture.h"

namespace drillmoor {
namespace {

class TyreTest : public HudTest {
  protected:
    void Open(int jumps) {
        StartHudScene([jumps](UIManager&) {
            GameObject::Create("InputManager")->Add<InputManager>();
            auto* run = Prop("tyreRun", {}).Add<TyreJumping>();
            run->totalJumps = jumps;
            run->player = &Prop("runner", {0, 0, 5});
            run->anim = run->player->Add<Animator>();
            run->rightJump = &Prop("rightJump", {});
            run->leftJump = &Prop("leftJump", {});
            // Counting in Settings lets the handler report without capturing anything from the
            // test.
            run->OnClickEvent.Add([] { Settings::SetInt("Clicks", Settings::GetInt("Clicks", 0) + 1); });
        });
        run = runtime->FindObject("tyreRun")->Get<TyreJumping>();
        runner = runtime->FindObject("runner");
        StepFrames(1);
    }

    TyreJumping* run = nullptr;
    GameObject* runner = nullptr;
};

TEST_F(TyreTest, JumpsAlternateTheRunnerMovesOnAndTheLastTapEndsTheLevel) {
    Open(3);
    std::vector<std::string> jumps;
    for (int tap = 0; tap < 3; ++tap) {
        Tap({540, 960});
        // Read straight after the tap, before time moves on, so this is the state the tap itself
        // chose.
        jumps.push_back(run->anim->StateName());
        StepSeconds(0.3);
    }
    EXPECT_EQ(jumps, (std::vector<std::string>{"RightJump", "LeftJump", "Idle"}));
    EXPECT_EQ(Settings::GetInt("Clicks", 0), 3) << "the event fires on every tap, the last one too";
    // The runner starts at z = 5 and ends at 3: three taps move him 2 units in total.
    EXPECT_NEAR(runner->GetTransform().Position().z, 3, 1e-4f);
    EXPECT_FALSE(run->Owner().IsActiveSelf());
    EXPECT_FALSE(run->rightJump->IsActiveSelf());
    StepSeconds(1);
    EXPECT_TRUE(ui().endPanel->IsActive());
    // The finished run must ignore further taps, so the count stays at 3.
    Tap({540, 960});
    EXPECT_EQ(Settings::GetInt("Clicks", 0), 3);
}

TEST_F(TyreTest, ATurnedPropTakesNoHitsWhileItTurns) {
    Open(3);
    GameObject* tyre = GameObject::Create("tyre");
    GameObject* rim = GameObject::Create("rim", tyre);
    auto* collider = rim->Add<BoxCollider>();
    // The collider sits on a child of the turned object, so switching it off has to reach below
    // the object passed in. It must be off as soon as the call returns and on again within 0.3 s.
    run->RotateJumpProp(*tyre, 90);
    EXPECT_FALSE(collider->IsEnabled());
    StepSeconds(0.3);
    EXPECT_TRUE(collider->IsEnabled());
    EXPECT_NEAR(tyre->GetTransform().LocalEulerAngles().y, 90, 0.01f);
}

}  // namespace
}  // namespace drillmoor
