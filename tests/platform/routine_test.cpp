/*
 * Checks coroutine routines run by a Behaviour: when their waits resume, how one routine awaits
 * another, and what ends them. Runner offers small routines that append to a Record owned by the
 * fixture; a test starts one, steps frames or seconds and compares the recorded steps. The frame
 * counts rest on 60 frames a second.
 */
#include <gtest/gtest.h>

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

// Counts destructions, to see a routine's locals die when it is stopped.
struct Guard {
    int* destroyed;
    ~Guard() { ++*destroyed; }
};

// What a runner did; kept outside it so tests can read it after the runner is destroyed.
struct Record {
    std::vector<std::string> steps;
    int guardsDestroyed = 0;
};

class Runner : public Behaviour {
  public:
    // Has to be set before a routine that records anything is started; the fixture does so while
    // the scene is built.
    Record* record = nullptr;
    bool flag = false;

    Routine Sleepy(float seconds) {
        // Lives in the coroutine's frame, so it is counted both when the routine finishes and when
        // it is stopped in the middle of its wait.
        Guard guard{&record->guardsDestroyed};
        record->steps.push_back("start");
        co_await Wait(seconds);
        record->steps.push_back("woke");
    }
    Routine Realtime(float seconds) {
        co_await WaitRealtime(seconds);
        record->steps.push_back("woke");
    }
    Routine Child() {
        record->steps.push_back("child start");
        co_await Wait(0.5f);
        record->steps.push_back("child end");
    }
    Routine Parent() {
        record->steps.push_back("parent start");
        // The child runs up to its own wait within this call, and the parent goes on once the
        // child has returned.
        co_await Child();
        record->steps.push_back("parent end");
    }
    Routine Frames() {
        co_await NextFrame();
        record->steps.push_back("next frame " + std::to_string(Time::FrameCount()));
        co_await EndOfFrame();
        record->steps.push_back("end of frame " + std::to_string(Time::FrameCount()));
    }
    Routine Until() {
        // Two opposite waits on one flag: a test lets the first pass by raising it and the second
        // by lowering it.
        co_await WaitUntil([this] { return flag; });
        record->steps.push_back("until");
        co_await WaitWhile([this] { return flag; });
        record->steps.push_back("while");
    }
    Routine StopsItself() {
        record->steps.push_back("before");
        // The routine stops itself while its own code is still running, so it cannot be torn down
        // here; it carries on and ends at the co_await below.
        StopAllRoutines();
        record->steps.push_back("runs on to its next wait");
        co_await NextFrame();
        record->steps.push_back("never");
    }
    enum class Awaits { NextFrame, WaitUntilTrue, WaitWhileFalse };
    // Waits once in the chosen way and then stores the frame it woke in. The constant predicates
    // are satisfied at the first check, so a wait that checked on the spot would resume in the
    // same frame. The target of resumedIn has to outlive the wait.
    Routine AwaitsOnce(Awaits what, int64_t* resumedIn) {
        if (what == Awaits::NextFrame) co_await NextFrame();
        if (what == Awaits::WaitUntilTrue) co_await WaitUntil([] { return true; });
        if (what == Awaits::WaitWhileFalse) co_await WaitWhile([] { return false; });
        *resumedIn = Time::FrameCount();
    }
    Routine Throws() {
        // Waits first, so the exception comes out during a frame step and not inside StartRoutine.
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
};

class RoutineTest : public RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([this] {
            object = GameObject::Create("runner");
            runner = object->Add<Runner>();
            runner->record = &record;
        });
    }
    Record record;
    GameObject* object = nullptr;
    Runner* runner = nullptr;
};

TEST_F(RoutineTest, RunsToItsFirstWaitInsideStartAndWakesOnTime) {
    runner->StartRoutine(runner->Sleepy(1.0f));
    EXPECT_EQ(record.steps, (std::vector<std::string>{"start"}));
    // One second is 60 frames: after 59 the routine must still be asleep, and the next one wakes
    // it.
    StepFrames(59);
    EXPECT_EQ(record.steps.size(), 1u);
    StepFrames(1);
    EXPECT_EQ(record.steps, (std::vector<std::string>{"start", "woke"}));
    EXPECT_EQ(record.guardsDestroyed, 1);
}

TEST_F(RoutineTest, ScaledWaitFreezesAtTimeScaleZeroAndRealtimeWaitDoesNot) {
    Time::SetScale(0);
    // A frame runs at scale 0 first, so the wait below begins with game time already standing
    // still.
    StepFrames(1);
    runner->StartRoutine(runner->Sleepy(0.5f));
    StepSeconds(1);
    EXPECT_EQ(record.steps, (std::vector<std::string>{"start"}));
    runner->StartRoutine(runner->Realtime(0.5f));
    // Both routines record the same word on waking. Scaled time has not moved, so the single
    // "woke" comes from the realtime wait.
    StepSeconds(0.5);
    EXPECT_EQ(record.steps, (std::vector<std::string>{"start", "woke"}));
}

TEST_F(RoutineTest, NestedRoutineRunsAndResumesItsParent) {
    runner->StartRoutine(runner->Parent());
    EXPECT_EQ(record.steps, (std::vector<std::string>{"parent start", "child start"}));
    // The child's wait ends in the last of these frames, and the parent has to go on in that same
    // frame, not one later.
    StepSeconds(0.5);
    EXPECT_EQ(record.steps,
              (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

TEST_F(RoutineTest, NextFrameAndEndOfFrame) {
    // Brings the frame count to 1 before the start, so NextFrame resumes in frame 2 and EndOfFrame
    // still belongs to frame 2.
    StepFrames(1);
    runner->StartRoutine(runner->Frames());
    StepFrames(1);
    EXPECT_EQ(record.steps, (std::vector<std::string>{"next frame 2", "end of frame 2"}));
}

TEST_F(RoutineTest, PredicatesAreFirstCheckedTheNextFrame) {
    // The condition holds before the routine starts, yet nothing may be recorded until a frame has
    // run.
    runner->flag = true;
    runner->StartRoutine(runner->Until());
    EXPECT_TRUE(record.steps.empty());
    StepFrames(1);
    EXPECT_EQ(record.steps, (std::vector<std::string>{"until"}));
    // The second wait lasts as long as the flag stays up, so three more frames add nothing.
    StepFrames(3);
    EXPECT_EQ(record.steps.size(), 1u);
    runner->flag = false;
    StepFrames(1);
    EXPECT_EQ(record.steps, (std::vector<std::string>{"until", "while"}));
}

TEST_F(RoutineTest, FrameWaitsResumeInTheNextFrameWhereverTheyBegin) {
    auto* points = object->Add<FramePoints>();
    struct Case {
        const char* name;
        Runner::Awaits what;
    };
    for (Case c : {Case{"NextFrame", Runner::Awaits::NextFrame},
                   Case{"WaitUntil(true)", Runner::Awaits::WaitUntilTrue},
                   Case{"WaitWhile(false)", Runner::Awaits::WaitWhileFalse}}) {
        for (FramePoint where : {FramePoint::BetweenFrames, FramePoint::FixedStep, FramePoint::Frame,
                                 FramePoint::DelayedCall, FramePoint::LateFrame}) {
            // No frame has this number, so it marks a routine that has not resumed yet.
            int64_t resumedIn = -1;
            const int64_t begunIn = points->RunAt(
                *runtime, where, [&] { runner->StartRoutine(runner->AwaitsOnce(c.what, &resumedIn)); });
            EXPECT_NE(resumedIn, begunIn) << c.name << " from " << NameOf(where) << ": not in the same frame";
            // The wait has to be over within these two frames: the routine writes to resumedIn,
            // which goes out of scope when this pass of the loop ends.
            StepFrames(2);
            EXPECT_EQ(resumedIn, begunIn + 1) << c.name << " from " << NameOf(where);
        }
    }
}

TEST_F(RoutineTest, DeactivationStopsAndDestroysTheFrameButDisablingDoesNot) {
    runner->StartRoutine(runner->Sleepy(0.5f));
    runner->SetEnabled(false);
    StepSeconds(0.5);
    EXPECT_EQ(record.steps.back(), "woke") << "a disabled component's routine goes on";

    record.steps.clear();
    runner->SetEnabled(true);
    runner->StartRoutine(runner->Sleepy(0.5f));
    // The first half of the test has already destroyed one guard, so the stop is measured against
    // the count so far.
    const int guardsBefore = record.guardsDestroyed;
    object->SetActive(false);
    EXPECT_EQ(record.guardsDestroyed, guardsBefore + 1) << "locals die at the stop";
    object->SetActive(true);
    // Twice the length of the wait: reactivating the object must not revive a routine that was
    // stopped.
    StepSeconds(1);
    EXPECT_EQ(record.steps, (std::vector<std::string>{"start"})) << "never resumed";
}

TEST_F(RoutineTest, StopRoutineAndDestructionEndRoutines) {
    RoutineHandle h = runner->StartRoutine(runner->Sleepy(0.5f));
    runner->StopRoutine(h);
    runner->StopRoutine(h);  // a stale handle is harmless
    // Two stops with the same handle destroy the locals once.
    EXPECT_EQ(record.guardsDestroyed, 1);
    runner->StartRoutine(runner->Parent());
    // Destroying the component ends the waiting parent together with its nested child, so neither
    // end step is recorded.
    Destroy(runner);
    StepSeconds(1);
    EXPECT_EQ(record.steps, (std::vector<std::string>{"start", "parent start", "child start"}));
}

TEST_F(RoutineTest, StoppingItselfEndsAtTheNextWait) {
    runner->StartRoutine(runner->StopsItself());
    StepFrames(2);
    EXPECT_EQ(record.steps, (std::vector<std::string>{"before", "runs on to its next wait"}));
}

TEST_F(RoutineTest, StartOnAnInactiveObjectDoesNothingAndLogsAnError) {
    object->SetActive(false);
    RoutineHandle h = runner->StartRoutine(runner->Sleepy(0.1f));
    EXPECT_FALSE(h.IsValid());
    // Not even the part before the first wait has run.
    EXPECT_TRUE(record.steps.empty());
    ASSERT_EQ(LogLines().size(), 1u);
    // rfind with a start position of 0 can match at the front alone, so this tests for a prefix.
    EXPECT_EQ(LogLines()[0].rfind("Error: ", 0), 0u);
}

TEST_F(RoutineTest, AnExceptionStopsTheRoutineAndIsLogged) {
    runner->StartRoutine(runner->Throws());
    // The first frame throws; the second shows that the routine is not resumed or reported again.
    StepFrames(2);
    ASSERT_EQ(LogLines().size(), 1u);
    EXPECT_NE(LogLines()[0].find("Exception: "), std::string::npos);
    EXPECT_NE(LogLines()[0].find("boom"), std::string::npos);
}

}  // namespace
}  // namespace engine
