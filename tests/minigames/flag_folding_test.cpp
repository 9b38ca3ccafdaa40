/*
 * Folds a flag by tapping it and follows the animator value that drives the fold. Open builds the
 * flag, its collider and the folding component, with a chosen number of folds and starting value,
 * and an end event that counts finished runs in Settings. The tests tap, step time until the fold
 * is over, and compare the value, the number of folds done and that count.
 */
#include "minigames/flag_folding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input_manager.h"
#include "platform/settings.h"
#include "scenes/world_builder.h"
#include "tests/support/hud_fixture.h"

namespace drillmoor {
namespace {

class FlagTest : public HudTest {
  protected:
    void Open(int folds, float start = 0) {
        StartHudScene([=](UIManager&) {
            GameObject::Create("InputManager")->Add<InputManager>();
            CameraAt("mainCamera", {0, 1, -2}, {0, 1, 0});
            auto* folding = Prop("FlagFolding", {}).Add<FlagFolding>();
            GameObject& flag = Prop("flag", {0, 1, 0});
            flag.Add<BoxCollider>()->size = {1, 0.6f, 0.05f};
            flag.layer = 9;
            folding->animator = flag.Add<Animator>();
            folding->animator->SetFloat("AnimationTimeValue", start);
            // The bit in targetLayer has to agree with the flag's own layer, or taps on the flag
            // would not count as hits.
            folding->targetLayer = Layers::Bit(9);
            folding->noOfFoldsNeedToBeDone = folds;
            folding->foldingSpeed = 0.5f;
            folding->EndEvenets.Add([] { Settings::SetInt("Folded", Settings::GetInt("Folded", 0) + 1); });
        });
        folding = runtime->FindObject("FlagFolding")->Get<FlagFolding>();
        StepFrames(1);
    }
    float Value() { return folding->animator->GetFloat("AnimationTimeValue"); }

    FlagFolding* folding = nullptr;
};

TEST_F(FlagTest, ThreeFoldsGoAThirdEachAndATapMidFoldIsIgnored) {
    for (const float start : {0.f, 0.25f}) {
        Open(3, start);
        std::vector<float> seen;
        for (int tap = 0; tap < 3; ++tap) {
            Tap({540, 960});
            StepSeconds(0.2);
            Tap({540, 960});  // mid-fold
            StepSeconds(0.4);
            seen.push_back(Value());
        }
        // Each fold adds a third to the value the flag had at the start, which may carry it above
        // 1: from 0.25 the stops are 0.583, 0.917 and 1.25.
        EXPECT_NEAR(seen[0], start + 1.f / 3, 1e-4f);
        EXPECT_NEAR(seen[1], start + 2.f / 3, 1e-4f);
        EXPECT_NEAR(seen[2], start + 1, 1e-4f);
        EXPECT_EQ(folding->noOfFoldsDone, 3);
        EXPECT_EQ(Settings::GetInt("Folded", 0), 1);
        Tap({540, 960});
        StepSeconds(0.6);
        EXPECT_NEAR(Value(), start + 1, 1e-4f) << "no fold after the last";
        // Back to 0, so that the pass with the second start value can expect a count of 1 as well.
        Settings::SetInt("Folded", 0);
    }
}

TEST_F(FlagTest, ATapOffTheFlagDoesNothing) {
    Open(3);
    Tap({30, 30});
    StepSeconds(0.6);
    EXPECT_EQ(folding->noOfFoldsDone, 0);
}

TEST_F(FlagTest, NoFoldsToDoIsAnErrorAndTakesNoTaps) {
    Open(0);
    Tap({540, 960});
    StepSeconds(0.6);
    EXPECT_EQ(folding->noOfFoldsDone, 0);
    bool logged = false;
    // The log is searched for part of the message, so the rest of its wording may change.
    for (const std::string& line : LogLines())
        logged = logged || line.find("at least one fold") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace drillmoor
