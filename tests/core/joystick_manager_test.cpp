#include "core/joystick_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input_manager.h"
#include "platform/app.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/runtime.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

// A camera ten units in front of the board, looking straight at it, and draggable boxes on the board.
class JoystickManagerTest : public engine::testing::RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([this] {
            GameObject::Create("InputManager")->Add<InputManager>();
            GameObject* eye = GameObject::Create("camera");
            eye->tag = std::string(Camera::kMainTag);
            eye->GetTransform().SetPosition({0, 0, -10});
            camera = eye->Add<Camera>();
            crate = Draggable("crate", {0, 0, 0});
            barrel = Draggable("barrel", {0, -3, 0});
            joystick = GameObject::Create("JoystickManager")->Add<JoystickManager>();
            joystick->brush = crate;
            joystick->minX = -1;
            joystick->maxX = 1;
            joystick->minY = -4;
            joystick->maxY = 2;
            joystick->StartEvents.Add([this] { heard.push_back("start"); });
            joystick->EndEvents.Add([this] { heard.push_back("end"); });
        });
        StepFrames(2);  // the first frame subscribes; a physics step puts the boxes in place
    }
    // The scene goes first: its end events write into this fixture.
    void TearDown() override { runtime.reset(); }

    // Wide boxes, so that a finger past the bounds is still on the box that stopped there.
    GameObject* Draggable(const std::string& name, Vector3 at) {
        GameObject* box = GameObject::Create(name);
        box->layer = JoystickManager::kDragLayer;
        box->GetTransform().SetPosition(at);
        box->Add<BoxCollider>()->size = {4, 1, 1};
        return box;
    }

    // Where the board point (x, y) shows on the screen.
    Vector2 Screen(float x, float y) const {
        const Vector3 seen = camera->WorldToScreen({x, y, -0.5f});
        return {seen.x, seen.y};
    }
    void Press(float x, float y) {
        finger = Screen(x, y);
        runtime->input().PressFinger(0, finger);
        StepFrames(1);
    }
    // Small steps, one a frame, as a finger slides.
    void SlideTo(float x, float y) {
        const Vector2 to = Screen(x, y);
        const Vector2 from = finger;
        for (int step = 1; step <= 10; ++step) {
            finger = Vector2::Lerp(from, to, static_cast<float>(step) / 10);
            runtime->input().MoveFinger(0, finger);
            StepFrames(1);
        }
    }
    void Lift() {
        runtime->input().ReleaseFinger(0, finger);
        StepFrames(2);
    }

    static Vector2 Flat(const GameObject* object) {
        const Vector3 at = object->GetTransform().Position();
        return {at.x, at.y};
    }

    Ref<Camera> camera;
    Ref<JoystickManager> joystick;
    GameObject* crate = nullptr;
    GameObject* barrel = nullptr;
    Vector2 finger;
    std::vector<std::string> heard;
};

void ExpectAt(Vector2 at, float x, float y) {
    EXPECT_NEAR(at.x, x, 1e-3);
    EXPECT_NEAR(at.y, y, 1e-3);
}

TEST_F(JoystickManagerTest, TheObjectKeepsItsOffsetFromTheFirstTouchAndStopsAtTheBounds) {
    Press(0.5f, 0.2f);
    ExpectAt(joystick->touchStart, 0.5f, 0.2f);
    ExpectAt(joystick->brushStart, 0, 0);
    SlideTo(0.8f, 0.6f);
    ExpectAt(Flat(crate), 0.3f, 0.4f);
    // Past maxX the crate waits at the bound; coming back it follows at once.
    SlideTo(2.4f, 0.6f);
    ExpectAt(Flat(crate), 1, 0.4f);
    SlideTo(1.2f, 0.6f);
    ExpectAt(Flat(crate), 0.7f, 0.4f);
    EXPECT_FLOAT_EQ(crate->GetTransform().Position().z, 0);
    // The same above maxY, with the finger still on the wide crate.
    SlideTo(1.2f, 1.5f);
    SlideTo(1.2f, 2.45f);
    ExpectAt(Flat(crate), 0.7f, 2);
    SlideTo(1.2f, 2.1f);
    ExpectAt(Flat(crate), 0.7f, 1.9f);
    Lift();
}

TEST_F(JoystickManagerTest, ATapOffEveryDraggableKeepsTheStartPointsOfTheLastTap) {
    Press(0.5f, 0.2f);
    SlideTo(0.8f, 0.2f);
    Lift();
    ExpectAt(Flat(crate), 0.3f, 0);
    Press(0, 5);  // nothing on the drag layer there
    ExpectAt(joystick->touchStart, 0.5f, 0.2f);
    SlideTo(0.9f, 0.2f);
    // Measured from the first tap: 0.4 right of it, with the crate where that tap found it.
    ExpectAt(Flat(crate), 0.4f, 0);
}

TEST_F(JoystickManagerTest, AHoldOnAnotherDraggableMovesThatOneFromThenOn) {
    Press(0, 0.2f);
    // In one frame the finger is over the barrel, away from the crate.
    finger = Screen(0.5f, -3.1f);
    runtime->input().MoveFinger(0, finger);
    StepFrames(1);
    EXPECT_EQ(joystick->brush.Get(), barrel);
    // The barrel goes on from the crate's start points.
    ExpectAt(Flat(barrel), 0.5f, -3.3f);
    SlideTo(0.6f, -3.2f);
    ExpectAt(Flat(barrel), 0.6f, -3.4f);
    ExpectAt(Flat(crate), 0, 0);
}

TEST_F(JoystickManagerTest, ATapWithNothingAssignedToDragIsLoggedAndTheHoldTakesWhatIsUnderTheFinger) {
    joystick->brush = nullptr;
    crate->GetTransform().SetPosition({0.5f, 0, 0});
    StepFrames(1);
    Press(0.7f, 0.2f);
    EXPECT_EQ(LogLines(),
              (std::vector<std::string>{"Error: JoystickManager: a drag began with nothing to drag"}));
    SlideTo(1, 0.6f);
    EXPECT_EQ(joystick->brush.Get(), crate);
    // No start point of the crate was taken: it goes by the finger's travel from the origin.
    ExpectAt(Flat(crate), 0.3f, 0.4f);
}

TEST_F(JoystickManagerTest, OnlyTheDragLayerIsSeen) {
    GameObject* glass = GameObject::Create("glass");
    glass->GetTransform().SetPosition({0, 0, -2});
    glass->Add<BoxCollider>()->size = {10, 10, 0.1f};
    StepFrames(2);
    Press(0, 0);
    SlideTo(0.5f, 0);
    ExpectAt(Flat(crate), 0.5f, 0);
}

TEST_F(JoystickManagerTest, ItsEventListsFireAsItComesOnAndGoesOffAndOnlyTheFirstOneStays) {
    EXPECT_EQ(heard, (std::vector<std::string>{"start"}));
    const Ref<JoystickManager> copy = GameObject::Create("copy")->Add<JoystickManager>();
    StepFrames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(JoystickManager::instance.Get(), joystick.Get());

    joystick->Owner().SetActive(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "end"}));
    Press(0.5f, 0.2f);
    SlideTo(0.8f, 0.2f);
    ExpectAt(Flat(crate), 0, 0);
}

}  // namespace
}  // namespace drillmoor
