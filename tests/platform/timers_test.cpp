#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/time.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

using testing::RuntimeTest;

class Clocked : public Behaviour {
  public:
    std::vector<std::string> fired;
    int frames = 0;
    float lastDelta = -1;
    void OnFrame() override {
        ++frames;
        lastDelta = Time::Delta();
    }
    void Ring() { fired.push_back("ring"); }
};

class TimersTest : public RuntimeTest {
  protected:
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
    for (float delay : {0.f, -1.f}) {
        clock->fired.clear();
        clock->Schedule("Ring", delay, &Clocked::Ring);
        EXPECT_TRUE(clock->fired.empty()) << "never inside the call";
        StepFrames(1);
        EXPECT_EQ(clock->fired.size(), 1u);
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
    clock->Cancel("Ring");
    EXPECT_FALSE(clock->IsScheduled("Ring"));
    StepSeconds(1);
    EXPECT_EQ(clock->fired, (std::vector<std::string>{"ring", "other"}));
}

TEST_F(TimersTest, EqualDueTimesRunInSchedulingOrderAndLaterScheduledRunNextFrame) {
    std::vector<int> order;
    clock->Schedule("a", 0.1f, [&] {
        order.push_back(1);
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

    int ran = 0;
    clock->Schedule("Late", 0.1f, [&] { ++ran; });
    Destroy(clock);
    StepSeconds(0.2);
    EXPECT_EQ(ran, 0);
}

TEST_F(TimersTest, RepeatingCallKeepsItsIntervalUntilCancelled) {
    int ticks = 0;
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
    StepSeconds(0.1);
    EXPECT_EQ(clock->fired.size(), 1u);
}

TEST_F(TimersTest, TimeScaleSlowsScaledTime) {
    for (float scale : {0.2f, 0.5f}) {
        const double start = Time::Now();
        Time::SetScale(scale);
        StepFrames(60);
        EXPECT_NEAR(Time::Now() - start, scale, 1e-4) << "scale " << scale;
        EXPECT_NEAR(Time::Delta(), scale / 60.f, 1e-5f);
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
