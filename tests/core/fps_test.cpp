/*
 * Runs the frame counter in a simulated runtime whose frame rate is fixed by the fixture, then
 * reads its label back. The fixture's scene holds one counter wired to one text; the tests step
 * simulated time and compare the label with the rate that the runtime was given.
 */
#include "core/fps.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/app.h"
#include "platform/runtime.h"
#include "platform/time.h"
#include "platform/ui/text.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

class FpsTest : public engine::testing::RuntimeTest {
  protected:
    // Options is static because it is called before the base class is constructed.
    explicit FpsTest(int framesPerSecond = 60) : RuntimeTest(Options(framesPerSecond)) {}

    void SetUp() override {
        StartScene([this] {
            counter = GameObject::Create("Fps")->Add<Fps>();
            counter->fpsText = GameObject::Create("fpsText")->Add<Text>();
        });
    }

    static engine::RuntimeOptions Options(int framesPerSecond) {
        engine::RuntimeOptions options;
        options.framesPerSecond = framesPerSecond;
        return options;
    }

    const std::string& Label() const { return counter->fpsText->text; }

    Ref<Fps> counter;
};

class SlowFpsTest : public FpsTest {
  protected:
    SlowFpsTest() : FpsTest(24) {}
};

TEST_F(SlowFpsTest, TheLabelShowsTheMeasuredRateAndTheTargetIsSixty) {
    // No rate has been measured after 0.05 s, but one has by 0.15 s. At 24 frames per second the
    // measured rate cannot be mistaken for the target of 60.
    StepSeconds(0.05);
    EXPECT_EQ(Label(), "FPS: 0");
    StepSeconds(0.1);
    EXPECT_EQ(Label(), "FPS: 24");
    EXPECT_EQ(App::TargetFrameRate(), 60);
}

TEST_F(FpsTest, TheLabelRoundsHalvesToTheEvenNeighbourAndKeepsTheSampleWhilePaused) {
    StepSeconds(0.2);
    EXPECT_EQ(Label(), "FPS: 60");
    // Paused, the sampling stands still and the label shows whatever was measured last.
    Time::SetScale(0);
    for (const auto& [sample, shown] : {std::pair{59.5f, "FPS: 60"}, std::pair{58.5f, "FPS: 58"},
                                        std::pair{58.6f, "FPS: 59"}, std::pair{60.49f, "FPS: 60"}}) {
        // Writing the sample directly tests rounding alone: 58.5 becomes 58, where rounding halves
        // up would give 59.
        counter->count = sample;
        StepSeconds(0.5);
        EXPECT_EQ(Label(), shown) << sample;
    }
    Time::SetScale(1);
    StepSeconds(0.2);
    EXPECT_EQ(Label(), "FPS: 60");
}

TEST_F(FpsTest, ACounterWithoutALabelIsLoggedAndGoesOnCounting) {
    const Ref<Fps> bare = GameObject::Create("bareFps")->Add<Fps>();
    StepSeconds(0.2);
    // The list is compared whole, so 0.2 s of frames may log the missing label just once.
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"Error: Fps: bareFps has no label to show the rate on"}));
    EXPECT_NEAR(bare->count, 60, 0.01);
}

}  // namespace
}  // namespace drillmoor
