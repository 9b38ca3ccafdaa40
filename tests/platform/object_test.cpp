#include <gtest/gtest.h>

#include <string>

#include "platform/runtime.h"
#include "platform/ui/image.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

using testing::RuntimeTest;

// A component whose picture was never wired by its scene, or went with its object.
class Unwired : public Behaviour {
  public:
    Ref<Image> picture;
    bool follow = false;
    void OnFrame() override {
        if (follow) picture->color = Color::White();
    }
};

class RefDeathTest : public RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([this] {
            unwired = GameObject::Create("hud")->Add<Unwired>();
            image = GameObject::Create("picture")->Add<Image>();
        });
    }
    Unwired* unwired = nullptr;
    Image* image = nullptr;
};

// Release builds too: the message says which reference, and whose code followed it.
TEST_F(RefDeathTest, FollowingAnEmptyRefStopsWithItsTypeAndTheObjectWhoseCodeFollowedIt) {
    EXPECT_DEATH(
        {
            unwired->follow = true;
            StepFrames(1);
        },
        "Ref<engine::Image> followed while empty .*in the code of \"hud\"");
    EXPECT_DEATH(
        {
            unwired->picture = image;
            unwired->follow = true;
            Destroy(image);
            StepFrames(2);
        },
        "Ref<engine::Image> followed while empty .*in the code of \"hud\"");
    EXPECT_DEATH((void)Ref<GameObject>()->name,
                 "Ref<engine::GameObject> followed while empty .*outside any component");
}

}  // namespace
}  // namespace engine
