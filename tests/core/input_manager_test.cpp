/*
 * Feeds simulated fingers, mouse and arrow keys to the scene's input hub and checks which events
 * and flags come out frame by frame. A recorder component subscribes to the hub and turns each
 * event into text; Frame() steps the runtime once and hands back that text, while Flags() reads
 * the swipe marks of the same frame. Input therefore has to be injected before Frame() and flags
 * read after it. Tables of cases cover event order, swipe distance and arrow keys, and the closing
 * tests cover the holding state and the rule of one hub per scene.
 */
#include "core/input_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/input_system.h"
#include "platform/runtime.h"
#include "platform/scenes.h"
#include "platform/time.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

using engine::InputSystem;

// The casts cut off fractions, so expected strings match exactly only for whole pixel positions,
// which the cases here use.
std::string Point(Vector2 p) {
    return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
}

// Writes down every event of the scene's hub, subscribing while active as the level components do.
class InputRecorder : public Behaviour {
  public:
    std::vector<std::string> heard;

    // Reads the hub slot without a check, so the hub must have been added to the scene before the
    // recorder; Build creates them in that order.
    void OnActivated() override {
        InputManager& hub = *InputManager::instance;
        hub.Tap.Add(this, &InputRecorder::OnTap);
        hub.Hold.Add(this, &InputRecorder::OnHold);
        hub.Release.Add(this, &InputRecorder::OnRelease);
        hub.Tap2.Add(this, &InputRecorder::OnTap2);
        hub.Hold2.Add(this, &InputRecorder::OnHold2);
        hub.Release2.Add(this, &InputRecorder::OnRelease2);
        hub.SwipeUp.Add(this, &InputRecorder::OnSwipeUp);
        hub.SwipeDown.Add(this, &InputRecorder::OnSwipeDown);
        hub.SwipeLeft.Add(this, &InputRecorder::OnSwipeLeft);
        hub.SwipeRight.Add(this, &InputRecorder::OnSwipeRight);
    }
    void OnDeactivated() override {
        // The slot can already be empty when the recorder goes down, and then there is no hub to
        // unsubscribe from.
        if (!InputManager::instance) return;
        InputManager& hub = *InputManager::instance;
        // Mirrors the list in OnActivated; an event added there needs its removal here, or the hub
        // would keep a subscription of an inactive recorder.
        hub.Tap.Remove(this, &InputRecorder::OnTap);
        hub.Hold.Remove(this, &InputRecorder::OnHold);
        hub.Release.Remove(this, &InputRecorder::OnRelease);
        hub.Tap2.Remove(this, &InputRecorder::OnTap2);
        hub.Hold2.Remove(this, &InputRecorder::OnHold2);
        hub.Release2.Remove(this, &InputRecorder::OnRelease2);
        hub.SwipeUp.Remove(this, &InputRecorder::OnSwipeUp);
        hub.SwipeDown.Remove(this, &InputRecorder::OnSwipeDown);
        hub.SwipeLeft.Remove(this, &InputRecorder::OnSwipeLeft);
        hub.SwipeRight.Remove(this, &InputRecorder::OnSwipeRight);
    }

  private:
    void OnTap(Vector2 p) { heard.push_back("Tap " + Point(p)); }
    void OnHold(Vector2 p) { heard.push_back("Hold " + Point(p)); }
    void OnRelease(Vector2 p) { heard.push_back("Release " + Point(p)); }
    void OnTap2(Vector2 p) { heard.push_back("Tap2 " + Point(p)); }
    void OnHold2(Vector2 p) { heard.push_back("Hold2 " + Point(p)); }
    void OnRelease2(Vector2 p) { heard.push_back("Release2 " + Point(p)); }
    void OnSwipeUp() { heard.push_back("SwipeUp"); }
    void OnSwipeDown() { heard.push_back("SwipeDown"); }
    void OnSwipeLeft() { heard.push_back("SwipeLeft"); }
    void OnSwipeRight() { heard.push_back("SwipeRight"); }
};

// The defaults describe touch input with swipes at normal speed, so a case names just the settings
// in which it differs.
struct HubSetup {
    bool mouseInput = false;
    bool allowSwipe = true;
    float timeScale = 1;
};

class InputManagerTest : public engine::testing::RuntimeTest {
  protected:
    // Steps no frame itself, so the first Frame() call after it already sees the first injected
    // input.
    void Build(HubSetup setup) {
        StartScene([&] {
            hub = GameObject::Create("InputManager")->Add<InputManager>();
            hub->mouseInput = setup.mouseInput;
            hub->allowSwipe = setup.allowSwipe;
            recorder = GameObject::Create("Recorder")->Add<InputRecorder>();
        });
        Time::SetScale(setup.timeScale);
    }

    // Steps one frame and returns what the recorder heard in it, e.g. "Hold 1,2 | SwipeUp".
    std::string Frame() {
        // The step comes before the reading, so the text holds what this frame raised, in the
        // order it was raised.
        runtime->Step();
        std::string out;
        for (const std::string& event : recorder->heard) out += (out.empty() ? "" : " | ") + event;
        // Emptied after each reading; otherwise the next frame would report these events again.
        recorder->heard.clear();
        return out;
    }

    // The swiped flags set in this frame.
    std::string Flags() const {
        // Each set flag adds its word and a trailing space, so the expected texts carry that space
        // too: one flag gives "right ", and two would give "right up ".
        std::string out;
        if (hub->swipedRight) out += "right ";
        if (hub->swipedLeft) out += "left ";
        if (hub->swipedUp) out += "up ";
        if (hub->swipedDown) out += "down ";
        return out;
    }

    InputSystem& input() { return runtime->input(); }

    Ref<InputManager> hub;
    Ref<InputRecorder> recorder;
};

// --- What each frame of injected input raises (a 1080-pixel-wide screen: a swipe needs 54 pixels).

struct Step {
    std::function<void(InputSystem&)> inject;  // before the frame; may be empty
    // Compared as a whole, so it fixes the order of the events as well as their presence; an empty
    // text demands a silent frame.
    std::string heard;
};

struct HubCase {
    const char* name;
    HubSetup setup;
    std::vector<Step> frames;
};

// GoogleTest calls this to print a parameter; the name reads better than a dump of the struct's
// bytes.
void PrintTo(const HubCase& c, std::ostream* os) {
    *os << c.name;
}

class InputManagerFrames : public InputManagerTest, public ::testing::WithParamInterface<HubCase> {};

TEST_P(InputManagerFrames, RaiseTheEventsOfEachFrame) {
    Build(GetParam().setup);
    int frame = 0;
    // All steps of a case run in one scene, so pressed fingers, press points and the time scale
    // carry over and the rows cannot be reordered freely.
    for (const Step& step : GetParam().frames) {
        // Calling an empty std::function throws, so a step written as {} is skipped here and its
        // frame runs with the input unchanged.
        if (step.inject) step.inject(input());
        EXPECT_EQ(Frame(), step.heard) << "frame " << ++frame;
    }
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    InputManager, InputManagerFrames,
    ::testing::Values(
        HubCase{"FingerHoldsEveryFrameFromPressToRelease",
                {},
                {{[](InputSystem& in) {
                      // With touch input the press frame raises Tap alone, and Hold starts one
                      // frame later; compare the mouse cases, where both come in the press frame.
                      in.PressFinger(0, {100, 200});
                  },
                  "Tap 100,200"},
                 {{}, "Hold 100,200"},
                 {[](InputSystem& in) {
                      // Ten pixels is far below the 54 of a swipe, so the move just shows up in
                      // the position of Hold.
                      in.MoveFinger(0, {110, 200});
                  },
                  "Hold 110,200"},
                 {[](InputSystem& in) {
                      in.ReleaseFinger(0, {110, 200});
                  },
                  "Release 110,200"},
                 {{}, ""}}},
        HubCase{"PausedTimeStopsPressHoldAndReleaseButNotSwipes",
                {.timeScale = 0},
                {{[](InputSystem& in) {
                      // At time scale zero the press stays silent, but its position is still kept:
                      // the next step swipes because 640 - 540 = 100 pixels.
                      in.PressFinger(0, {540, 960});
                  },
                  ""},
                 {[](InputSystem& in) {
                      in.MoveFinger(0, {640, 960});
                  },
                  "SwipeRight"},
                 {{}, ""},
                 {[](InputSystem& in) {
                      in.ReleaseFinger(0, {640, 960});
                  },
                  "SwipeRight"},
                 {[](InputSystem& in) {
                      // Time resumes before the new press, and that press raises Tap at once, with
                      // nothing left over from the paused touch.
                      Time::SetScale(1);
                      in.PressFinger(0, {540, 960});
                  },
                  "Tap 540,960"}}},
        HubCase{"MousePressRaisesTapThenHoldInItsFrame",
                {.mouseInput = true, .allowSwipe = false},
                {{[](InputSystem& in) {
                      in.PressMouse(0, {300, 400});
                  },
                  "Tap 300,400 | Hold 300,400"},
                 {{}, "Hold 300,400"},
                 {[](InputSystem& in) {
                      in.MoveMouse({320, 400});
                  },
                  "Hold 320,400"},
                 {[](InputSystem& in) {
                      // The frame of the release raises Release in place of Hold, not both.
                      in.ReleaseMouse(0, {320, 400});
                  },
                  "Release 320,400"},
                 {{}, ""}}},
        HubCase{"MouseModeTakesTheFirstFingerOnlyAsThePointer",
                {.mouseInput = true, .allowSwipe = false},
                {{[](InputSystem& in) {
                      in.PressFinger(0, {100, 100});
                  },
                  "Tap 100,100 | Hold 100,100"},
                 {[](InputSystem& in) {
                      // In mouse mode the second finger raises no Tap2 and does not move the
                      // pointer, which stays at 100,100.
                      in.PressFinger(1, {500, 500});
                  },
                  "Hold 100,100"},
                 {[](InputSystem& in) {
                      in.ReleaseFinger(1, {500, 500});
                  },
                  "Hold 100,100"},
                 {[](InputSystem& in) {
                      in.ReleaseFinger(0, {100, 100});
                  },
                  "Release 100,100"}}},
        HubCase{"MouseModeStillSwipesWithTheFirstFinger",
                {.mouseInput = true},
                {{[](InputSystem& in) {
                      in.PressFinger(0, {540, 960});
                  },
                  "Tap 540,960 | Hold 540,960"},
                 {[](InputSystem& in) {
                      // The swipe still comes from the touch, 100 pixels to the left, and follows
                      // the pointer's own event within the frame.
                      in.MoveFinger(0, {440, 960});
                  },
                  "Hold 440,960 | SwipeLeft"},
                 {[](InputSystem& in) {
                      in.ReleaseFinger(0, {440, 960});
                  },
                  "Release 440,960 | SwipeLeft"}}},
        HubCase{"SecondFingerSpeaksAfterTheFirstWhileExactlyTwoAreDown",
                {},
                {{[](InputSystem& in) {
                      in.PressFinger(0, {100, 100});
                  },
                  "Tap 100,100"},
                 {[](InputSystem& in) {
                      // Finger 0 is handled first, so its Hold comes before Tap2 even though
                      // finger 1 is the one that changed.
                      in.PressFinger(1, {500, 500});
                  },
                  "Hold 100,100 | Tap2 500,500"},
                 {[](InputSystem& in) {
                      in.MoveFinger(1, {520, 500});
                  },
                  "Hold 100,100 | Hold2 520,500"},
                 {{}, "Hold 100,100 | Hold2 520,500"},
                 {[](InputSystem& in) {
                      // A lifting finger still counts as a touch in its last frame, so two are
                      // down and Release2 can be raised; the frame after knows just the first.
                      in.ReleaseFinger(1, {520, 500});
                  },
                  "Hold 100,100 | Release2 520,500"},
                 {{}, "Hold 100,100"},
                 {[](InputSystem& in) {
                      in.ReleaseFinger(0, {100, 100});
                  },
                  "Release 100,100"}}},
        HubCase{"ThirdFingerSilencesTheSecondUntilItHasGone",
                {},
                {{[](InputSystem& in) {
                      // All three land before one frame, so the second finger never has a frame as
                      // one of exactly two and gets no Tap2. Once the third has gone it goes
                      // straight to Hold2, so a listener cannot rely on a Tap2 before it.
                      in.PressFinger(0, {100, 100});
                      in.PressFinger(1, {500, 500});
                      in.PressFinger(2, {900, 900});
                  },
                  "Tap 100,100"},
                 {{}, "Hold 100,100"},
                 // Its lifting frame still counts three touches.
                 {[](InputSystem& in) {
                      in.ReleaseFinger(2, {900, 900});
                  },
                  "Hold 100,100"},
                 {{}, "Hold 100,100 | Hold2 500,500"}}},
        HubCase{"CancelledTouchRaisesNothing",
                {},
                {{[](InputSystem& in) {
                      // The cancel that follows brings neither Hold nor Release, so a listener
                      // that began something on Tap gets no closing event from the hub.
                      in.PressFinger(0, {100, 100});
                  },
                  "Tap 100,100"},
                 {[](InputSystem& in) { in.CancelFinger(0); }, ""},
                 {{}, ""},
                 {[](InputSystem& in) {
                      in.PressFinger(0, {200, 200});
                  },
                  "Tap 200,200"}}},
        HubCase{"SceneWithoutSwipesNeverRaisesOne",
                {.allowSwipe = false},
                {{[](InputSystem& in) {
                      // The move that follows covers 200 pixels, well past the 54 of a swipe, so
                      // the setting alone keeps the swipe away.
                      in.PressFinger(0, {540, 960});
                  },
                  "Tap 540,960"},
                 {[](InputSystem& in) {
                      in.MoveFinger(0, {740, 960});
                  },
                  "Hold 740,960"},
                 {[](InputSystem& in) {
                      in.ReleaseFinger(0, {740, 960});
                  },
                  "Release 740,960"}}},
        HubCase{"SwipeRepeatsFromThePressPointWhileTheFingerMovesAway",
                {},
                {{[](InputSystem& in) {
                      in.PressFinger(0, {300, 960});
                  },
                  "Tap 300,960"},
                 {[](InputSystem& in) {
                      // 100 pixels from the press at 300, so it swipes; the next frame has the
                      // same displacement but no movement, and stays silent.
                      in.MoveFinger(0, {400, 960});
                  },
                  "Hold 400,960 | SwipeRight"},
                 {{}, "Hold 400,960"},
                 // This frame's movement is upwards and short; the whole displacement is to the right.
                 {[](InputSystem& in) {
                      in.MoveFinger(0, {400, 1010});
                  },
                  "Hold 400,1010 | SwipeRight"},
                 {[](InputSystem& in) {
                      // The finger travels 90 pixels back in this frame but ends 10 from the press
                      // point. Distance from the press decides, so there is no swipe, nor one at
                      // the release.
                      in.MoveFinger(0, {310, 960});
                  },
                  "Hold 310,960"},
                 {[](InputSystem& in) {
                      in.ReleaseFinger(0, {310, 960});
                  },
                  "Release 310,960"}}}),
    [](const ::testing::TestParamInfo<HubCase>& info) { return std::string(info.param.name); });

// --- The swipe threshold, in screen widths on both axes, in every direction.

struct SwipeCase {
    const char* name;
    Vector2 shortOffset;  // just under 0.05 screen widths from the press
    Vector2 longOffset;   // just over it
    std::string event;
    std::string flag;
};

void PrintTo(const SwipeCase& c, std::ostream* os) {
    *os << c.name;
}

class InputManagerSwipes : public InputManagerTest, public ::testing::WithParamInterface<SwipeCase> {};

// Takes one finger through four stages: a move just short of the threshold, one just past it, a
// rest, and a lift. Flags are read beside the events to show that both follow the same decision
// and that a flag is cleared in the next frame.
TEST_P(InputManagerSwipes, CountFromATwentiethOfTheWidth) {
    const SwipeCase& c = GetParam();
    // Equal x and y keep a diagonal's two displacements bit for bit equal.
    const Vector2 press{540, 540};
    const Vector2 near = press + c.shortOffset;
    const Vector2 far = press + c.longOffset;
    Build({});

    input().PressFinger(0, press);
    EXPECT_EQ(Frame(), "Tap " + Point(press));
    input().MoveFinger(0, near);
    EXPECT_EQ(Frame(), "Hold " + Point(near));
    EXPECT_EQ(Flags(), "");
    input().MoveFinger(0, far);
    EXPECT_EQ(Frame(), "Hold " + Point(far) + " | " + c.event);
    EXPECT_EQ(Flags(), c.flag);
    EXPECT_EQ(Frame(), "Hold " + Point(far)) << "a resting finger does not swipe";
    EXPECT_EQ(Flags(), "");
    // Lifting the finger where it rests swipes once more, because the distance from the press is
    // still long enough; listeners can thus hear one gesture twice.
    input().ReleaseFinger(0, far);
    EXPECT_EQ(Frame(), "Release " + Point(far) + " | " + c.event);
}

// The threshold is 0.05 × 1080 = 54 pixels, so 53 falls short and 55 counts. The diagonals show
// that the straight-line length is measured: 37,37 is about 52.3 long and 40,40 about 56.6, though
// neither axis reaches 54 alone. With both axes equal, the vertical direction wins.
INSTANTIATE_TEST_SUITE_P(
    InputManager, InputManagerSwipes,
    ::testing::Values(SwipeCase{"Right", {53, 0}, {55, 0}, "SwipeRight", "right "},
                      SwipeCase{"Left", {-53, 0}, {-55, 0}, "SwipeLeft", "left "},
                      // Measured against the height these would be far too short.
                      SwipeCase{"Up", {0, 53}, {0, 55}, "SwipeUp", "up "},
                      SwipeCase{"Down", {0, -53}, {0, -55}, "SwipeDown", "down "},
                      SwipeCase{"EvenDiagonalUpIsVertical", {37, 37}, {40, 40}, "SwipeUp", "up "},
                      SwipeCase{"EvenDiagonalDownIsVertical", {-37, -37}, {-40, -40}, "SwipeDown", "down "}),
    [](const ::testing::TestParamInfo<SwipeCase>& info) { return std::string(info.param.name); });

// --- Arrow keys mark swipe directions for desk testing.

struct ArrowCase {
    // Serves both as the key to press and as the test's name, so it must stay a plain word.
    const char* key;
    std::string flag;
};

void PrintTo(const ArrowCase& c, std::ostream* os) {
    *os << c.key;
}

class InputManagerArrows : public InputManagerTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(InputManagerArrows, MarkTheirDirectionForOneFrameWithoutAnEvent) {
    Build({});
    input().PressKey(GetParam().key);
    EXPECT_EQ(Frame(), "");
    EXPECT_EQ(Flags(), GetParam().flag);
    // Releasing the key here also makes the second PressKey further down a fresh press.
    input().ReleaseKey(GetParam().key);
    EXPECT_EQ(Frame(), "");
    EXPECT_EQ(Flags(), "");

    // A finger moving less than a swipe in the same frame must not hide the key.
    input().PressFinger(0, {540, 960});
    EXPECT_EQ(Frame(), "Tap 540,960");
    // Twenty pixels is movement without a swipe: the hub evaluates the finger and finds no
    // direction, and the key's flag must survive that.
    input().MoveFinger(0, {560, 960});
    input().PressKey(GetParam().key);
    EXPECT_EQ(Frame(), "Hold 560,960");
    EXPECT_EQ(Flags(), GetParam().flag);
}

INSTANTIATE_TEST_SUITE_P(InputManager, InputManagerArrows,
                         ::testing::Values(ArrowCase{"Right", "right "}, ArrowCase{"Left", "left "},
                                           ArrowCase{"Up", "up "}, ArrowCase{"Down", "down "}),
                         [](const ::testing::TestParamInfo<ArrowCase>& info) {
                             return std::string(info.param.key);
                         });

TEST_F(InputManagerTest, ArrowKeysNeedSwipesAllowedAndTheDebugSwitch) {
    Build({.allowSwipe = false});
    input().PressKey("Right");
    // The returned text is not needed; the call just runs the frame so that the flags are up to
    // date.
    Frame();
    EXPECT_EQ(Flags(), "") << "without swipes";

    // Swipes are allowed again so that the arrow key switch is the one thing left that can keep
    // the flag away.
    hub->allowSwipe = true;
    hub->debugWithArrowKeys = false;
    // The key gets a frame of its own to come up. Were it still down, the next press would not be
    // new, and empty flags would prove nothing about the switch.
    input().ReleaseKey("Right");
    Frame();
    input().PressKey("Right");
    Frame();
    EXPECT_EQ(Flags(), "") << "with the arrow keys switched off";
}

// --- Holding state.

TEST_F(InputManagerTest, HoldingLastsFromPressToReleaseOrCancel) {
    Build({});
    input().PressFinger(0, {100, 100});
    Frame();
    EXPECT_TRUE(hub->isHolding);
    // The press point is stored for touches as well as for the mouse, whatever the field's name
    // suggests.
    EXPECT_EQ(hub->startMousePos, Vector2(100, 100));
    input().ReleaseFinger(0, {100, 100});
    Frame();
    EXPECT_FALSE(hub->isHolding);

    input().PressFinger(0, {200, 200});
    Frame();
    EXPECT_TRUE(hub->isHolding);
    // A cancelled finger raises no Release, so the holding state has to end by itself here.
    input().CancelFinger(0);
    Frame();
    EXPECT_FALSE(hub->isHolding) << "a finger the system took away is not held any more";
}

TEST_F(InputManagerTest, MouseHoldingFollowsTheButton) {
    Build({.mouseInput = true});
    input().PressMouse(0, {300, 400});
    Frame();
    EXPECT_TRUE(hub->isHolding);
    EXPECT_EQ(hub->startMousePos, Vector2(300, 400));
    input().ReleaseMouse(0, {310, 400});
    Frame();
    EXPECT_FALSE(hub->isHolding);
}

// --- One hub per scene.

TEST_F(InputManagerTest, LaterCopyDestroysItselfButNotItsObject) {
    // Build is not called in this test, so the fixture's hub and recorder stay unset and Frame()
    // and Flags() cannot be used. Each Ref tests false once its target is destroyed, which is how
    // the copy's end is seen.
    Ref<InputManager> first, copy;
    Ref<GameObject> copyObject;
    StartScene([&] {
        first = GameObject::Create("InputManager")->Add<InputManager>();
        copyObject = GameObject::Create("Copy");
        copy = copyObject->Add<InputManager>();
    });
    // Lets the destruction of the copy take effect before the references are tested.
    StepFrames(1);
    EXPECT_TRUE(InputManager::instance == first);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(copyObject);

    // Made after the scene has started, when the slot has long been taken, unlike the copy above
    // that was built along with the first hub.
    Ref<InputManager> late = GameObject::Create("Late")->Add<InputManager>();
    StepFrames(1);
    EXPECT_FALSE(late) << "a copy made at run time goes too";
    EXPECT_TRUE(InputManager::instance == first);
}

TEST_F(InputManagerTest, NextScenesHubTakesTheSlot) {
    Ref<InputManager> hubs[2];
    engine::BuildList builds;
    // The lambda takes i by value because it runs after the loop has moved on; hubs is taken by
    // reference so that the test sees what each scene stores.
    for (int i = 0; i < 2; ++i)
        builds.AddScene("Level" + std::to_string(i),
                        [&hubs, i] { hubs[i] = GameObject::Create("InputManager")->Add<InputManager>(); });
    StartBuilds(std::move(builds));
    EXPECT_TRUE(InputManager::instance == hubs[0]);

    // Replacing the scene destroys the first hub and builds the second. The second must end up in
    // the slot and must not be dropped as a late copy, so a hub that goes away has to leave the
    // slot free for its successor.
    engine::Scenes::Load(1);
    StepFrames(1);
    EXPECT_FALSE(hubs[0]);
    ASSERT_TRUE(hubs[1]);
    EXPECT_TRUE(InputManager::instance == hubs[1]);
}

}  // namespace
}  // namespace drillmoor
