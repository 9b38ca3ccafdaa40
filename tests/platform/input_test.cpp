/*
 * Feeds touches, mouse buttons and keys into the runtime's InputSystem and checks what each
 * following frame reports. Injected events wait in order until a frame is stepped, and an event
 * that would hide an earlier one from the game is held over to a later frame. The table-driven
 * half turns each frame into a line of text and compares it with the expected line. The rest
 * inject through the runtime and read back through the static Input calls, as game code would.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/runtime.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

using testing::RuntimeTest;

// Gives the names used in the expected strings; the switch has no default, so the last return
// serves a value outside the cases.
const char* PhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Cancelled:
            return "Cancelled";
    }
    return "?";
}

// The cast cuts off fractions, which keeps the expected strings short. It loses nothing here
// because the cases use whole coordinates; a case with 10.6 would read as 10.
std::string Point(Vector2 p) {
    return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
}

// One frame's touches and primary button, e.g. "0 Began 10,20 | mouse pressed 10,20".
std::string Trace(const InputSystem& input) {
    std::string out;
    // Touches are written in the order the system lists them, so the string checks that order too.
    for (const Touch& t : input.Touches())
        out += std::to_string(t.fingerId) + " " + PhaseName(t.phase) + " " + Point(t.position) + " ";
    // Pressed and released are asked before held, because a button can be held in the very frame
    // it goes down: a key reports both then, as the key test below shows. Asking held first would
    // hide the press.
    const char* button = input.MousePressed(0)    ? "pressed"
                         : input.MouseReleased(0) ? "released"
                         : input.MouseHeld(0)     ? "held"
                                                  : "up";
    return out + "| mouse " + button + " " + Point(input.MousePosition());
}

// One frame of a sequence: what goes in before it and the trace wanted after it.
struct Step {
    std::function<void(InputSystem&)> inject;  // before the frame; may be empty
    std::string expected;
};

// The name becomes part of the test's name, so it must be unique in the list and hold only
// characters GoogleTest accepts there, such as letters and digits.
struct SequenceCase {
    const char* name;
    std::vector<Step> steps;
};

// RuntimeTest already brings the GoogleTest base class, so only the parameter interface is added;
// TestWithParam would bring in a second one. The leading :: is needed because engine has a testing
// namespace of its own, which would be found first.
class InputSequenceTest : public RuntimeTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(InputSequenceTest, FramesReportInjectedInput) {
    StartScene([] {});
    InputSystem& input = runtime->input();
    int frame = 0;
    for (const Step& step : GetParam().steps) {
        // An empty function marks a frame without new input; calling it would throw
        // std::bad_function_call.
        if (step.inject) step.inject(input);
        runtime->Step();
        EXPECT_EQ(Trace(input), step.expected) << "frame " << ++frame;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Input, InputSequenceTest,
    ::testing::Values(SequenceCase{"TapInOneFrameIsNeverLost",
                                   {{[](InputSystem& in) {
                                         // Both events arrive before one frame, but a touch has
                                         // one phase a frame. The press is reported first and the
                                         // release waits, so game code that polls once a frame
                                         // sees both.
                                         in.PressFinger(0, {10, 20});
                                         in.ReleaseFinger(0, {10, 20});
                                     },
                                     "0 Began 10,20 | mouse pressed 10,20"},
                                    {{}, "0 Ended 10,20 | mouse released 10,20"},
                                    {{}, "| mouse up 10,20"}}},
                      SequenceCase{"HeldFingerGoesStationary",
                                   {{[](InputSystem& in) {
                                         in.PressFinger(0, {10, 20});
                                     },
                                     "0 Began 10,20 | mouse pressed 10,20"},
                                    {{}, "0 Stationary 10,20 | mouse held 10,20"},
                                    {[](InputSystem& in) {
                                         // A move to the place the finger is already at is no
                                         // movement, so the phase stays Stationary.
                                         in.MoveFinger(0, {10, 20});
                                     },
                                     "0 Stationary 10,20 | mouse held 10,20"},
                                    {[](InputSystem& in) {
                                         in.MoveFinger(0, {30, 20});
                                     },
                                     "0 Moved 30,20 | mouse held 30,20"},
                                    {{}, "0 Stationary 30,20 | mouse held 30,20"}}},
                      SequenceCase{"MoveInjectedWithThePressWaitsAFrame",
                                   {{[](InputSystem& in) {
                                         // The touch begins where it was pressed, at 10,10. The
                                         // move to 50,10 would overwrite the Began phase, so it
                                         // shows one frame later.
                                         in.PressFinger(0, {10, 10});
                                         in.MoveFinger(0, {50, 10});
                                     },
                                     "0 Began 10,10 | mouse pressed 10,10"},
                                    {{}, "0 Moved 50,10 | mouse held 50,10"}}},
                      SequenceCase{"TwoTapsInOneBatchGiveTwoPresses",
                                   {{[](InputSystem& in) {
                                         // Four events for one finger spread over four frames:
                                         // Began, Ended, Began, Ended. Merging the taps would lose
                                         // a press.
                                         for (int i = 0; i < 2; ++i) {
                                             in.PressFinger(0, {5, 5});
                                             in.ReleaseFinger(0, {5, 5});
                                         }
                                     },
                                     "0 Began 5,5 | mouse pressed 5,5"},
                                    {{}, "0 Ended 5,5 | mouse released 5,5"},
                                    {{}, "0 Began 5,5 | mouse pressed 5,5"},
                                    {{}, "0 Ended 5,5 | mouse released 5,5"},
                                    {{}, "| mouse up 5,5"}}},
                      SequenceCase{"TouchesKeepFingerDownOrderAndTheFirstDrivesTheMouse",
                                   {{[](InputSystem& in) {
                                         // The higher finger id goes down first, so a list sorted
                                         // by id would fail here. Two presses of different fingers
                                         // fit in one frame.
                                         in.PressFinger(7, {1, 1});
                                         in.PressFinger(2, {5, 5});
                                     },
                                     "7 Began 1,1 2 Began 5,5 | mouse pressed 1,1"},
                                    {[](InputSystem& in) {
                                         in.MoveFinger(2, {9, 9});
                                     },
                                     "7 Stationary 1,1 2 Moved 9,9 | mouse held 1,1"},
                                    {[](InputSystem& in) {
                                         // The release brings its own position, 3,1, and both the
                                         // ended touch and the mouse take it over.
                                         in.ReleaseFinger(7, {3, 1});
                                     },
                                     "7 Ended 3,1 2 Stationary 9,9 | mouse released 3,1"},
                                    // The second finger does not take over the mouse while it stays down.
                                    {[](InputSystem& in) {
                                         in.MoveFinger(2, {12, 9});
                                     },
                                     "2 Moved 12,9 | mouse up 3,1"}}},
                      SequenceCase{"NewPrimaryFingerWaitsForTheReleaseFrame",
                                   {{[](InputSystem& in) {
                                         in.PressFinger(0, {1, 1});
                                     },
                                     "0 Began 1,1 | mouse pressed 1,1"},
                                    {[](InputSystem& in) {
                                         // Finger 0 lets go of the mouse in this frame, so finger
                                         // 1 has to wait: one button cannot report a release and a
                                         // new press at once.
                                         in.ReleaseFinger(0, {1, 1});
                                         in.PressFinger(1, {8, 8});
                                     },
                                     "0 Ended 1,1 | mouse released 1,1"},
                                    {{}, "1 Began 8,8 | mouse pressed 8,8"}}},
                      SequenceCase{"EventsAfterAWaitingOneKeepTheirOrder",
                                   {{[](InputSystem& in) {
                                         // The release of finger 0 waits behind its press, and the
                                         // press of finger 1 queues behind that release, although
                                         // it is another finger. Letting it overtake would put a
                                         // touch on screen out of order.
                                         in.PressFinger(0, {1, 1});
                                         in.ReleaseFinger(0, {1, 1});
                                         in.PressFinger(1, {8, 8});
                                     },
                                     "0 Began 1,1 | mouse pressed 1,1"},
                                    {{}, "0 Ended 1,1 | mouse released 1,1"},
                                    {{}, "1 Began 8,8 | mouse pressed 8,8"}}},
                      SequenceCase{"CancelledTouchIsReportedOnceAndReleasesTheMouse",
                                   {{[](InputSystem& in) {
                                         // Cancelling takes no position, so the last known one,
                                         // 2,3, is reported. The mouse sees it as an ordinary
                                         // release.
                                         in.PressFinger(4, {2, 3});
                                     },
                                     "4 Began 2,3 | mouse pressed 2,3"},
                                    {[](InputSystem& in) { in.CancelFinger(4); },
                                     "4 Cancelled 2,3 | mouse released 2,3"},
                                    {{}, "| mouse up 2,3"}}},
                      SequenceCase{"MouseClickInOneFrameIsNeverLost",
                                   {{[](InputSystem& in) {
                                         // A real mouse makes no touches, so the traces start at
                                         // the bar. The press shows at 40,50; the move waits with
                                         // the release, and both land in the second frame at
                                         // 60,50.
                                         in.PressMouse(0, {40, 50});
                                         in.MoveMouse({60, 50});
                                         in.ReleaseMouse(0, {60, 50});
                                     },
                                     "| mouse pressed 40,50"},
                                    {{}, "| mouse released 60,50"},
                                    {{}, "| mouse up 60,50"}}}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

class InputTest : public RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([] {});
    }
    // Injects into the fixture's runtime; the methods of the static Input class do the reading.
    InputSystem& input() { return runtime->input(); }
};

TEST_F(InputTest, DeltaIsTheMovementSinceTheLastFrame) {
    input().PressFinger(0, {10, 10});
    runtime->Step();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));

    input().MoveFinger(0, {15, 10});
    // Two moves before one frame add up: from 10,10 by way of 15,10 to 20,14 gives 10,4, not the
    // last leg alone.
    input().MoveFinger(0, {20, 14});
    runtime->Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 4));

    runtime->Step();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));

    // A release can move the finger as well: the phase is Ended, yet the delta from 20,14 to 25,14
    // is still 5,0.
    input().ReleaseFinger(0, {25, 14});
    runtime->Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));
}

TEST_F(InputTest, InjectedInputWaitsForTheNextFrame) {
    input().PressFinger(0, {1, 1});
    input().PressKey("Space");
    // Nothing may change between frames, so that all code run within one frame sees the same
    // input.
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::KeyHeld("Space"));
    runtime->Step();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_TRUE(Input::KeyHeld("Space"));
}

TEST_F(InputTest, KeyPressAndReleaseInOneFrameGiveTwoFrames) {
    input().PressKey("Escape");
    input().ReleaseKey("Escape");
    runtime->Step();
    EXPECT_TRUE(Input::KeyPressed("Escape"));
    EXPECT_TRUE(Input::KeyHeld("Escape"));
    EXPECT_FALSE(Input::KeyReleased("Escape"));

    // The release held over from the first frame comes now, and the key is no longer held in the
    // frame that reports it.
    runtime->Step();
    EXPECT_FALSE(Input::KeyPressed("Escape"));
    EXPECT_FALSE(Input::KeyHeld("Escape"));
    EXPECT_TRUE(Input::KeyReleased("Escape"));

    runtime->Step();
    EXPECT_FALSE(Input::KeyReleased("Escape"));
    EXPECT_FALSE(Input::KeyPressed("Up")) << "a key never pressed";
}

TEST_F(InputTest, OtherMouseButtonsAreIndependentOfTheTouches) {
    input().PressFinger(0, {1, 1});
    // The finger drives button 0, while this press belongs to button 1; releasing button 1 below
    // must leave button 0 held.
    input().PressMouse(1, {1, 1});
    runtime->Step();
    EXPECT_TRUE(Input::MousePressed(0));
    EXPECT_TRUE(Input::MousePressed(1));
    input().ReleaseMouse(1, {1, 1});
    runtime->Step();
    EXPECT_TRUE(Input::MouseReleased(1));
    EXPECT_TRUE(Input::MouseHeld(0));
    EXPECT_FALSE(Input::MouseHeld(7)) << "no such button";
}

TEST_F(InputTest, TouchOutOfRangeIsADefaultTouch) {
    // Finger 3 is used so that a real touch differs from a default one, whose id is 0. GetTouch
    // takes a place in the list, not a finger id, so this touch is at 0.
    input().PressFinger(3, {1, 1});
    runtime->Step();
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(-1).position, Vector2(0, 0));
}

}  // namespace
}  // namespace engine
