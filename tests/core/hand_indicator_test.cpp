/*
 * Drives a hand picture with simulated touches and checks where it stands, how large it is and
 * whether it is shown. SetUp builds the picture hidden and at scale zero, and Finger injects one
 * touch step and runs the frame that handles it. The tests then let time pass to see the pop-in on
 * a press and the swell and hiding after a lift.
 */
#include "core/hand_indicator.h"

#include <gtest/gtest.h>

#include "platform/input_system.h"
#include "platform/runtime.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "tests/support/expect_near.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

using engine::testing::ExpectNear;

class HandIndicatorTest : public engine::testing::RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([&] {
            GameObject* hand = GameObject::Create("handIndicator");
            hand->Add<UiRect>()->sizeDelta = {120, 120};
            picture = hand->Add<Image>();
            picture->raycastTarget = false;
            picture->SetEnabled(false);
            hand->GetTransform().SetLocalScale(Vector3::Zero());
            hand->Add<HandIndicator>();
        });
        StepFrames(1);
    }

    // Takes the input step as a member pointer, so press, move and release share one path; it
    // always acts on finger 0.
    void Finger(void (InputSystem::*step)(int, Vector2), Vector2 at) {
        (runtime->input().*step)(0, at);
        StepFrames(1);
    }

    float Scale() const { return picture->GetTransform().LocalScale().x; }

    Ref<Image> picture;
};

TEST_F(HandIndicatorTest, ThePictureFollowsTheFingerPopsInOnThePressAndSwellsAndGoesOnTheLift) {
    Finger(&InputSystem::PressFinger, {300, 700});
    EXPECT_TRUE(picture->IsEnabled());
    ExpectNear(picture->GetTransform().Position(), {300, 700, 0});
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(Scale(), 1);

    Finger(&InputSystem::MoveFinger, {420, 900});
    ExpectNear(picture->GetTransform().Position(), {420, 900, 0});
    EXPECT_EQ(picture->Owner().Get<UiRect>()->ScreenCenter(), (Vector2{420, 900}));

    Finger(&InputSystem::ReleaseFinger, {420, 900});
    // A lift must not hide the picture at once; it is still shown 0.05 seconds later while it
    // swells, and gone after 0.1 more.
    EXPECT_TRUE(picture->IsEnabled());
    StepSeconds(0.05);
    EXPECT_GT(Scale(), 1);
    EXPECT_TRUE(picture->IsEnabled());
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(Scale(), HandIndicator::kLiftScale);
    EXPECT_FALSE(picture->IsEnabled());
}

TEST_F(HandIndicatorTest, ASecondTouchRightAfterALiftStaysShown) {
    Finger(&InputSystem::PressFinger, {300, 700});
    Finger(&InputSystem::ReleaseFinger, {300, 700});
    Finger(&InputSystem::PressFinger, {500, 700});
    // Longer than the 0.15 seconds in which the first lift would have hidden the picture, so a
    // hide left over from that lift would show here.
    StepSeconds(0.3);
    EXPECT_TRUE(picture->IsEnabled());
    EXPECT_FLOAT_EQ(Scale(), 1);
}

}  // namespace
}  // namespace drillmoor
