/*
 * Checks when scheduled, repeating and posted calls run as the test steps the engine frame by
 * frame at 60 frames a second. The fixture builds a scene with one component that records what
 * fired, and each test schedules work on it, steps a chosen number of frames and compares the
 * record. Delays are picked against the frame grid, so a call that runs one frame early or late
 * fails. The later tests change the time scale, which drives a scaled clock apart from the
 * realtime one, and check that neither drifts and that calls due on both keep a single order.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/time.h"
#include "tests/platform/frame_points.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

using testing::FramePoint;
using testing::FramePoints;
using testing::NameOf;
using testing::RuntimeTest;

// Records what ran on it: calls and routines append to `fired`, the two engine callbacks count
// themselves. Tests clear `fired` between cases because the component lives for the whole test.
class Clocked : public Behaviour {
  public:
    std::vector<std::string> fired;
    int frames = 0;
    int fixedSteps = 0;
    // Starts at a value the tests do not expect from a frame, so the zero delta expected at scale
    // 0 cannot be mistaken for OnFrame not having run.
    float lastDelta = -1;
    void OnFrame() override {
        ++frames;
        lastDelta = Time::Delta();
    }
    void OnFixedStep() override { ++fixedSteps; }
    void Ring() { fired.push_back("ring"); }
    // A coroutine waiting on real time, the counterpart of Schedule with Ring, which waits on
    // scaled time. It has to be handed to StartRoutine to run as part of the component.
    Routine RingRealtime(float seconds) {
        co_await WaitRealtime(seconds);
        fired.push_back("realtime");
    }
};

constexpr FramePoint kEveryPoint[] = {FramePoint::BetweenFrames, FramePoint::FixedStep, FramePoint::Frame,
                                      FramePoint::DelayedCall, FramePoint::LateFrame};

class TimersTest : public RuntimeTest {
  protected:
    // The object is made inside the scene's build function, so `object` and `clock` are set from
    // the scene that StartScene brings up.
    void SetUp() override {
        StartScene([this] {
            object = GameObject::Create("clock");
            clock = object->Add<Clocked>();
        });
    }
    GameObject* object = nullptr;
    Clocked* clock = nullptr;
};

TEST_F(TimersTest, CallFiresOnTheFirstFrameAtOrPastItsDueTime) {
    // 1 s at 60 fps is frame 60 exactly; 0.999 s and 1.001 s fall either side of it.
    struct Case {
        float delay;
        int framesBefore;  // frames after which it has not yet fired
    };
    // After 59 frames the clock reads 0.9833 s, short of both 0.999 and 1.0, so both fire on frame
    // 60. At frame 60 it reads 1.0 s, still short of 1.001, so that one waits for frame 61.
    for (Case c : {Case{1.0f, 59}, Case{0.999f, 59}, Case{1.001f, 60}}) {
        clock->fired.clear();
        clock->Schedule("Ring", c.delay, &Clocked::Ring);
        StepFrames(c.framesBefore);
        EXPECT_TRUE(clock->fired.empty()) << "delay " << c.delay;
        StepFrames(1);
        EXPECT_EQ(clock->fired.size(), 1u) << "delay " << c.delay;
    }
}

TEST_F(TimersTest, ZeroOrNegativeDelayRunsInTheNextFrame) {
    // A negative delay is treated as zero: due at once, but still left to the next frame's timer
    // pass.
    for (float delay : {0.f, -1.f}) {
        clock->fired.clear();
        clock->Schedule("Ring", delay, &Clocked::Ring);
        EXPECT_TRUE(clock->fired.empty()) << "never inside the call";
        StepFrames(1);
        EXPECT_EQ(clock->fired.size(), 1u);
    }
    // From inside the frame too: scaled time has already moved on there, and the frame's own timer pass
    // must not take the call.
    auto* points = object->Add<FramePoints>();
    struct Call {
        const char* what;
        std::function<void(std::function<void()>)> make;
    };
    const Call calls[] = {
        {"Schedule(0)", [this](std::function<void()> fn) { clock->Schedule("Now", 0, std::move(fn)); }},
        {"Schedule(-1)", [this](std::function<void()> fn) { clock->Schedule("Now", -1, std::move(fn)); }},
        {"Post", [this](std::function<void()> fn) { runtime->Post(std::move(fn)); }},
    };
    for (FramePoint where : kEveryPoint) {
        for (const Call& call : calls) {
            // No frame has the number -1, so it stands for "not run yet".
            int64_t ranIn = -1;
            // RunAt has run the lambda by the time it returns, and gives back the number of the
            // frame it ran in. The inner callback holds a reference to `ranIn`, so the call must
            // come due before this pass of the loop ends.
            const int64_t madeIn = points->RunAt(*runtime, where, [&] {
                call.make([&ranIn] { ranIn = Time::FrameCount(); });
                EXPECT_EQ(ranIn, -1) << "never inside the call";
            });
            // Two frames rather than one, so a call that comes a frame late reports its real frame
            // number in the failure instead of -1.
            StepFrames(2);
            EXPECT_EQ(ranIn, madeIn + 1) << call.what << " from " << NameOf(where);
        }
    }
}

TEST_F(TimersTest, DelayBeyondTheClockNeverComesDue) {
    // 1e30 s is 1e36 microseconds, while an int64_t count of them ends near 9.2e18. A plain
    // conversion would overflow and might give a due time in the past, firing the call at once.
    for (float delay : {1e30f, std::numeric_limits<float>::infinity()}) {
        clock->Schedule("Ring", delay, &Clocked::Ring);
        StepSeconds(2);
        EXPECT_TRUE(clock->fired.empty()) << "delay " << delay;
        EXPECT_TRUE(clock->IsScheduled("Ring"));
        // Removes the pending call, so the next pass checks IsScheduled against its own delay and
        // not this one.
        clock->CancelAll();
    }
}

TEST_F(TimersTest, SeveralCallsOfOneNameArePendingAndCancelTakesThemAll) {
    clock->Schedule("Ring", 0.5f, &Clocked::Ring);
    clock->Schedule("Ring", 1.0f, &Clocked::Ring);
    clock->Schedule("Other", 1.0f, [this] { clock->fired.push_back("other"); });
    EXPECT_TRUE(clock->IsScheduled("Ring"));
    StepSeconds(0.5);
    EXPECT_EQ(clock->fired, (std::vector<std::string>{"ring"}));
    EXPECT_TRUE(clock->IsScheduled("Ring")) << "the second is still pending";
    // Takes the Ring still due at 1.0 s. "Other" is due at the same moment but has another name,
    // so it stays and fires.
    clock->Cancel("Ring");
    EXPECT_FALSE(clock->IsScheduled("Ring"));
    StepSeconds(1);
    EXPECT_EQ(clock->fired, (std::vector<std::string>{"ring", "other"}));
}

TEST_F(TimersTest, EqualDueTimesRunInSchedulingOrderAndLaterScheduledRunNextFrame) {
    std::vector<int> order;
    clock->Schedule("a", 0.1f, [&] {
        order.push_back(1);
        // Due at once while the timer pass that runs "a" is still under way. If that pass took it,
        // a call that reschedules itself with delay 0 would never let the frame end.
        clock->Schedule("c", 0, [&] { order.push_back(3); });
    });
    clock->Schedule("b", 0.1f, [&] { order.push_back(2); });
    StepSeconds(0.1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    StepFrames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(TimersTest, CallsSurviveDeactivationAndDisablingButDieWithTheComponent) {
    clock->Schedule("Ring", 0.1f, &Clocked::Ring);
    object->SetActive(false);
    StepSeconds(0.2);
    EXPECT_EQ(clock->fired.size(), 1u);
    object->SetActive(true);
    clock->SetEnabled(false);
    clock->Schedule("Ring", 0.1f, &Clocked::Ring);
    StepSeconds(0.2);
    EXPECT_EQ(clock->fired.size(), 2u);

    // Kept outside the component, because `clock` must not be read once it has been destroyed.
    int ran = 0;
    clock->Schedule("Late", 0.1f, [&] { ++ran; });
    Destroy(clock);
    StepSeconds(0.2);
    EXPECT_EQ(ran, 0);
}

TEST_F(TimersTest, RepeatingCallKeepsItsIntervalUntilCancelled) {
    int ticks = 0;
    // The first tick comes at 0.5 s and the next at 0.75 and 1.0 s, which makes one tick after the
    // first half second and three after the second.
    clock->ScheduleRepeating("Tick", 0.5f, 0.25f, [&] { ++ticks; });
    StepSeconds(0.5);
    EXPECT_EQ(ticks, 1);
    StepSeconds(0.5);
    EXPECT_EQ(ticks, 3);
    clock->Cancel("Tick");
    StepSeconds(1);
    EXPECT_EQ(ticks, 3);
}

TEST_F(TimersTest, TimeScaleZeroFreezesScaledTimeButNotTheFrameOrUnscaledTime) {
    clock->Schedule("Ring", 0.1f, &Clocked::Ring);
    Time::SetScale(0);
    StepFrames(2);  // the delta of the frame is fixed when it starts
    const int framesBefore = clock->frames;
    StepSeconds(1);
    EXPECT_TRUE(clock->fired.empty());
    EXPECT_GT(clock->frames, framesBefore) << "OnFrame still runs";
    EXPECT_EQ(clock->lastDelta, 0.f);
    EXPECT_NEAR(Time::UnscaledDelta(), 1 / 60.f, 1e-4f);
    Time::SetScale(1);
    // No scaled time passed while frozen, so the call's delay is still to run and ends within
    // these six frames.
    StepSeconds(0.1);
    EXPECT_EQ(clock->fired.size(), 1u);
}

TEST_F(TimersTest, TimeScaleSlowsScaledTime) {
    for (float scale : {0.2f, 0.5f}) {
        const double start = Time::Now();
        Time::SetScale(scale);
        StepFrames(60);
        // Sixty frames are one real second, so the scaled clock advances by the scale itself: 0.2
        // s, then 0.5 s.
        EXPECT_NEAR(Time::Now() - start, scale, 1e-4) << "scale " << scale;
        EXPECT_NEAR(Time::Delta(), scale / 60.f, 1e-5f);
    }
}

// At scale 0.2 a frame is 3333.33 microseconds. Cutting each to 3333 would give 199980 after 60
// frames, and the 0.2 s call would slip to frame 61, so the fractions have to be carried along.
TEST_F(TimersTest, ScaledClockStaysExactOverAnyLengthOfPlay) {
    // One second at 0.2 is exactly 0.2 s of scaled time: ten fixed steps, and a 0.2 s call on frame 60.
    Time::SetScale(0.2f);
    clock->Schedule("Ring", 0.2f, &Clocked::Ring);
    StepFrames(59);
    EXPECT_TRUE(clock->fired.empty());
    StepFrames(1);
    EXPECT_EQ(clock->fired.size(), 1u) << "on time, not a frame late";
    EXPECT_EQ(clock->fixedSteps, 10);
    EXPECT_EQ(runtime->ScaledMicros(), 200000);

    // Scales whose frame steps do not come out whole; ten seconds each, after one another.
    struct Case {
        float scale;
        int64_t scaledMicros;  // in ten seconds
        int fixedSteps;
    };
    // Ten fixed steps in 0.2 s make a step 0.02 s, so 1 s of scaled time holds 50 steps and 0.5 s
    // holds 25. Results are taken as differences, since the clock and the step count run on from
    // one case to the next.
    for (Case c : {Case{0.1f, 1000000, 50}, Case{0.05f, 500000, 25}, Case{0.3f, 3000000, 150},
                   Case{0.2f, 2000000, 100}}) {
        Time::SetScale(c.scale);
        const int64_t before = runtime->ScaledMicros();
        const int stepsBefore = clock->fixedSteps;
        StepFrames(600);
        EXPECT_EQ(runtime->ScaledMicros() - before, c.scaledMicros) << "scale " << c.scale;
        EXPECT_EQ(clock->fixedSteps - stepsBefore, c.fixedSteps) << "scale " << c.scale;
    }

    // A scale set again every frame, as a slow-motion effect may do, keeps the clock exact.
    const int64_t before = runtime->ScaledMicros();
    // Setting the scale must not drop the carried fraction: 1666 microseconds a frame instead of
    // 1666.67 would end at 999600.
    for (int frame = 0; frame < 600; ++frame) {
        Time::SetScale(0.1f);
        StepFrames(1);
    }
    EXPECT_EQ(runtime->ScaledMicros() - before, 1000000);
}

TEST_F(TimersTest, AChangeOfScaleCountsFromTheNextFramesStep) {
    auto* points = object->Add<FramePoints>();
    StepFrames(1);
    float deltaWhenChanged = -1;
    points->RunAt(*runtime, FramePoint::Frame, [&] {
        Time::SetScale(0.5f);
        deltaWhenChanged = Time::Delta();
    });
    EXPECT_NEAR(deltaWhenChanged, 1 / 60.f, 1e-6f) << "this frame's step was made at the old scale";
    StepFrames(1);
    EXPECT_NEAR(Time::Delta(), 0.5f / 60.f, 1e-6f);
}

TEST_F(TimersTest, DueCallsOfBothClocksRunInDueTimeThenSchedulingOrder) {
    struct Case {
        const char* name;
        // Unscaled time runs on during these frames and scaled time does not, so equal delays come
        // due at different readings of the two clocks.
        int pausedFrames;  // at scale 0 first, so that the two clocks read apart
        float scale;
        float realtimeDelay;
        float scaledDelay;
        bool realtimeScheduledFirst;
        std::vector<std::string> order;
    };
    // At scale 0.5 a scaled delay of 0.25 s takes 0.5 s of real time, hence the equal pairs. In
    // the last case both delays fit into one frame of 16.7 ms, and realtime wins at 5 ms although
    // it was scheduled second.
    const Case cases[] = {
        {"equal at scale 1, realtime first", 0, 1, 0.5f, 0.5f, true, {"realtime", "ring"}},
        {"equal at scale 1, scaled first", 0, 1, 0.5f, 0.5f, false, {"ring", "realtime"}},
        {"equal at scale 0.5, realtime first", 0, 0.5f, 0.5f, 0.25f, true, {"realtime", "ring"}},
        {"equal at scale 0.5, scaled first", 0, 0.5f, 0.5f, 0.25f, false, {"ring", "realtime"}},
        {"equal with the clocks apart", 10, 1, 0.5f, 0.5f, true, {"realtime", "ring"}},
        {"the earlier due first, within one frame", 0, 1, 0.005f, 0.010f, false, {"realtime", "ring"}},
    };
    for (const Case& c : cases) {
        Time::SetScale(0);
        StepFrames(c.pausedFrames);
        Time::SetScale(c.scale);
        StepFrames(1);  // the new scale in force
        clock->fired.clear();
        std::vector<int64_t> frames;
        const auto scheduleRealtime = [&] { clock->StartRoutine(clock->RingRealtime(c.realtimeDelay)); };
        const auto scheduleScaled = [&] { clock->Schedule("Ring", c.scaledDelay, &Clocked::Ring); };
        if (c.realtimeScheduledFirst) {
            scheduleRealtime();
            scheduleScaled();
        } else {
            scheduleScaled();
            scheduleRealtime();
        }
        const int64_t start = Time::FrameCount();
        // The longest wait is 0.5 s, or 30 frames; the limit of 60 ends the loop if a call fails
        // to fire.
        while (clock->fired.size() < 2 && Time::FrameCount() < start + 60) {
            StepFrames(1);
            while (frames.size() < clock->fired.size()) frames.push_back(Time::FrameCount());
        }
        EXPECT_EQ(clock->fired, c.order) << c.name;
        // Stops the test here if a call is missing, as the next line reads both elements.
        ASSERT_EQ(frames.size(), 2u) << c.name;
        EXPECT_EQ(frames[0], frames[1]) << c.name << ": both due in one frame";
    }
}

TEST_F(TimersTest, PostedCallsRunLaterAndNeverInsideTheCall) {
    int ran = 0;
    runtime->Post([&] { ++ran; });
    EXPECT_EQ(ran, 0);
    StepFrames(1);
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace engine
