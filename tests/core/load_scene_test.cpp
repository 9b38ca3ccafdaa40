#include "core/load_scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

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
    EXPECT_GT(Fill(), 0.6f) << "more than half way, on the default ease";
    EXPECT_LT(Fill(), 1);
    StepSeconds(1.45);
    EXPECT_LT(Fill(), 1);
    EXPECT_EQ(ActiveScene(), 0);
}

TEST_F(LoadSceneTest, ThreeSecondsInTheStoredLevelOpensAndANewPlayerGetsLevelOne) {
    for (const std::optional<int> stored :
         {std::optional<int>(), std::optional<int>(5), std::optional<int>(1)}) {
        SCOPED_TRACE(stored.value_or(-1));
        runtime.reset();
        runtime = std::make_unique<Runtime>();
        if (stored) Settings::SetInt("LevelNo", *stored);
        Boot();
        StepSeconds(2.95);
        EXPECT_EQ(ActiveScene(), 0);
        StepSeconds(0.05);
        EXPECT_EQ(ActiveScene(), stored.value_or(1));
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
