/*
 * Runs a loading screen in a build of one boot scene and seven empty levels, stepping the clock to
 * check the bar, the moment the load fires and the level that opens. Boot() starts the build and
 * leaves the component in boot. Fill() reads through that reference, so the tests call it while
 * scene 0 is still active; ActiveScene() asks the runtime and serves after the load too.
 */
#include "core/load_scene.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/scenes.h"
#include "platform/settings.h"
#include "platform/text_format.h"
#include "platform/ui/image.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

constexpr int kLevelCount = 8;

class LoadSceneTest : public engine::testing::RuntimeTest {
  protected:
    // The boot scene with its loading bar a fifth full, then plain levels 1..7.
    void Boot() {
        BuildList builds;
        builds.AddScene("Boot", [this] {
            boot = GameObject::Create("LoadScene")->Add<LoadScene>();
            boot->laodImage = GameObject::Create("laodImage")->Add<Image>();
            boot->laodImage->fillAmount = 0.2f;
        });
        // Boot is added first and takes index 0, so "Level 5" has index 5 and a stored level
        // number can be compared with the active scene's index directly.
        for (int i = 1; i < kLevelCount; ++i) builds.AddScene("Level " + Format::Int(i), [] {});
        StartBuilds(std::move(builds));
    }
    float Fill() const { return boot->laodImage->fillAmount; }
    int ActiveScene() const { return runtime->ActiveScene().index; }

    Ref<LoadScene> boot;
};

TEST_F(LoadSceneTest, TheBarFillsOverThreeSecondsAndTheSdkStartsAtOnce) {
    Boot();
    EXPECT_EQ(runtime->sdk().SetUpCount(), 1);
    StepSeconds(1.5);
    // A linear fill from 0.2 to 1 would stand at 0.2 + 0.8 * 0.5 = 0.6 after 1.5 of the 3 seconds,
    // so a larger value shows the easing.
    EXPECT_GT(Fill(), 0.6f) << "more than half way, on the default ease";
    EXPECT_LT(Fill(), 1);
    StepSeconds(1.45);
    EXPECT_LT(Fill(), 1);
    EXPECT_EQ(ActiveScene(), 0);
}

TEST_F(LoadSceneTest, ThreeSecondsInTheStoredLevelOpensAndANewPlayerGetsLevelOne) {
    struct Case {
        std::optional<int> stored;
        int opens;
        bool logged;  // a stored level the build list cannot open reads as a new player's, and says so
    };
    const Case cases[] = {
        {std::nullopt, 1, false},
        {5, 5, false},
        {1, 1, false},
        {kLevelCount - 1, kLevelCount - 1, false},
        {0, 1, true},  // the boot scene itself: it would load itself for ever
        {-5, 1, true},
        {kLevelCount, 1, true},  // just past the build list
        {100000, 1, true},
        {std::numeric_limits<int>::min(), 1, true},
        {std::numeric_limits<int>::max(), 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or(-1));
        // Assigning alone would construct the new runtime while the old one still existed; the
        // reset keeps the two from overlapping.
        runtime.reset();
        runtime = std::make_unique<Runtime>();
        // Stored before the scene starts, so the load can find it; the nullopt case stores nothing
        // and stands for a new player.
        if (c.stored) Settings::SetInt("LevelNo", *c.stored);
        Boot();
        StepSeconds(2.95);
        EXPECT_EQ(ActiveScene(), 0);
        StepSeconds(0.05);
        EXPECT_EQ(ActiveScene(), c.opens);
        const std::vector<std::string> log = LogLines();
        EXPECT_EQ(log.size(), c.logged ? 1u : 0u);
        // EXPECT_EQ does not stop the test, so log[0] needs its own guard against an empty log.
        if (c.logged && !log.empty()) {
            EXPECT_NE(log[0].find("\"LevelNo\""), std::string::npos) << log[0];
        }
    }
}

TEST_F(LoadSceneTest, TheLoadIsANamedCallThatCanBeCalledOff) {
    Boot();
    ASSERT_TRUE(boot->IsScheduled("LoadCurrentScene"));
    boot->Cancel("LoadCurrentScene");
    StepSeconds(4);
    EXPECT_EQ(ActiveScene(), 0);
    EXPECT_FLOAT_EQ(Fill(), 1) << "the bar fills anyway";
}

}  // namespace
}  // namespace drillmoor
