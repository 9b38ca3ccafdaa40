/*
 * Drives a follower along a straight 10 m path and checks where it is, when it completes and what
 * fires on completion. Build makes the path and the follower, applies the test's tweak last and
 * logs completion times in `completions`; Note makes list entries that log into `fired`. Tests
 * then step the clock and read those logs and the position. The clock starts with the scene, so
 * absolute times such as 2.0 can be expected directly.
 */
#include "core/custom_path_follower.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/bezier_path.h"
#include "platform/runtime.h"
#include "platform/text_format.h"
#include "platform/time.h"
#include "tests/support/expect_near.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

using engine::testing::ExpectNear;

constexpr double kFrame = 1.0 / 60;
// The follower shows the point of the frame before, half a frame's path time at 0.5 per second.
constexpr float kShownLag = 0.1f;

// A straight path 10 m along x; the follower covers half of it per second.
class CustomPathFollowerTest : public engine::testing::RuntimeTest {
  protected:
    void Build(const std::function<void(CustomPathFollower&)>& tweak = {}) {
        StartScene([this, tweak] {
            path = GameObject::Create("path")->Add<BezierPath>();
            // Control points at equal thirds make a cubic curve linear in its parameter, so x is
            // 10 times the path time: 0.25 reads as 2.5 m.
            path->SetPoints({{0, 0, 0}, {10 / 3.f, 0, 0}, {20 / 3.f, 0, 0}, {10, 0, 0}});
            follower = GameObject::Create("jet")->Add<CustomPathFollower>();
            follower->activePath = path;
            follower->speed = 0.5f;
            follower->OnPathCompleteEvent.Add([this] { completions.push_back(Time::Now()); });
            if (tweak) tweak(*follower);
        });
    }

    float X() const { return follower->GetTransform().Position().x; }

    // A list entry that notes when it fired under `name`.
    drillmoor::DelayEvent Note(float delay, std::string name) {
        drillmoor::DelayEvent entry;
        entry.delayTime = delay;
        // The name is captured by value because the event fires after Note has returned. One
        // decimal hides the frame or so by which an event comes late.
        entry.DelayEvents.Add([this, name] { fired.push_back(name + "@" + Format::Fixed(Time::Now(), 1)); });
        return entry;
    }

    Ref<BezierPath> path;
    Ref<CustomPathFollower> follower;
    std::vector<double> completions;
    std::vector<std::string> fired;
};

TEST_F(CustomPathFollowerTest, ARunAtHalfAPathPerSecondCompletesAfterTwoSecondsAndSwitchesOff) {
    struct Case {
        bool stopAtTheEnd;
        bool posOnCurveKept;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.stopAtTheEnd ? "stop at the end" : "start over");
        // A new runtime per case restarts the clock, which lets the completion be compared with an
        // absolute 2 s; `completions` belongs to the fixture and has to be cleared by hand.
        runtime = std::make_unique<Runtime>();
        completions.clear();
        Build([&c](CustomPathFollower& f) { f.stopAtTheEnd = c.stopAtTheEnd; });

        StepSeconds(1);
        EXPECT_NEAR(X(), 5, 0.1f);
        // 1.95 s gives path time 0.975, still short of the end; the next 0.1 s carries it past 1.
        StepSeconds(0.95);
        EXPECT_TRUE(completions.empty());
        StepSeconds(0.1);
        ASSERT_EQ(completions.size(), 1u);
        EXPECT_NEAR(completions[0], 2, 1.5 * kFrame);
        EXPECT_FALSE(follower->IsEnabled());
        if (c.posOnCurveKept)
            EXPECT_GE(follower->posOnCurve, 1);
        else
            EXPECT_EQ(follower->posOnCurve, 0);
        // The frame that passed the end still showed the point before it, and a switched-off follower stays.
        EXPECT_NEAR(X(), 10, kShownLag);
        StepSeconds(1);
        EXPECT_EQ(completions.size(), 1u);
        EXPECT_NEAR(X(), 10, kShownLag);
    }
}

TEST_F(CustomPathFollowerTest, WithLoopOnItRunsThePathAgainAfterEachCompletion) {
    Build([](CustomPathFollower& f) { f.loopOn = true; });
    // The first run ends at 2 s; the remaining 0.5 s brings the second to path time 0.25, x = 2.5.
    // Another 1.55 s reaches 4.05 s, just past the second completion at 4 s.
    StepSeconds(2.5);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_TRUE(follower->IsEnabled());
    EXPECT_NEAR(X(), 2.5f, kShownLag);
    StepSeconds(1.55);
    EXPECT_EQ(completions.size(), 2u);
}

// Kept past 1 and still on, the follower maps its growing path time by the end rule, and completes every
// frame.
TEST_F(CustomPathFollowerTest, PastTheEndThePathTimeIsMappedByTheEndRule) {
    struct Case {
        PathEnd rule;
        float x;  // at path time 1.25
    };
    // Loop keeps the fraction, 0.25; Reverse runs back from the end, 1 - 0.25 = 0.75; Stop holds
    // at 1. Times 10 m, these give the expected x.
    for (const Case c : {Case{PathEnd::Loop, 2.5f}, Case{PathEnd::Reverse, 7.5f}, Case{PathEnd::Stop, 10}}) {
        SCOPED_TRACE(static_cast<int>(c.rule));
        runtime = std::make_unique<Runtime>();
        completions.clear();
        Build([&c](CustomPathFollower& f) {
            f.endOfPathInstruction = c.rule;
            f.stopAtTheEnd = true;
            f.loopOn = true;
        });
        StepSeconds(2.5);
        EXPECT_NEAR(X(), c.x, kShownLag);
        EXPECT_NEAR(static_cast<double>(completions.size()), 0.5 * 60, 2);
    }
}

TEST_F(CustomPathFollowerTest, TheObjectFacesAlongThePathUnlessItKeepsItsOwnRotation) {
    const Quaternion own = Quaternion::Euler(0, 0, 30);
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "own rotation" : "along the path");
        runtime = std::make_unique<Runtime>();
        Build([&](CustomPathFollower& f) {
            f.overrideRotateAlongPath = keep;
            f.GetTransform().SetRotation(own);
        });
        StepSeconds(0.5);
        const Vector3 forward = follower->GetTransform().Forward();
        if (keep)
            EXPECT_LT(Quaternion::Angle(follower->GetTransform().Rotation(), own), 0.01f);
        else
            ExpectNear(forward, {1, 0, 0});
    }
}

TEST_F(CustomPathFollowerTest, CompletionWalksItsDelayedListAndFiresTheDelayedEventLater) {
    Build([this](CustomPathFollower& f) {
        f.DelayEvents = {Note(0, "at once"), Note(0.5f, "half a second on")};
        f.delayEventTimer = 1;
        f.DelayEvent.Add([this] { fired.push_back("delayed@" + Format::Fixed(Time::Now(), 1)); });
    });
    // The delays count from the completion at 2 s. `delayEventTimer` runs beside the list rather
    // than after it: 2 + 1 = 3.0, whereas waiting for the list's last entry would give 3.5.
    StepSeconds(3.1);
    EXPECT_EQ(fired, (std::vector<std::string>{"at once@2.0", "half a second on@2.5", "delayed@3.0"}));
}

TEST_F(CustomPathFollowerTest, WithTheCompletionEventsTurnedOffOnlyTheDelayedEventStillComes) {
    Build([this](CustomPathFollower& f) {
        f.DelayEvents = {Note(0, "list")};
        f.delayEventTimer = 0.5f;
        f.DelayEvent.Add([this] { fired.push_back("delayed@" + Format::Fixed(Time::Now(), 1)); });
    });
    // Silences both the completion event and the delayed list; `DelayEvent` keeps its own timer, 2
    // + 0.5 = 2.5.
    follower->TurnOffOnPathCompleteEvents();
    StepSeconds(2.6);
    EXPECT_TRUE(completions.empty());
    EXPECT_EQ(fired, (std::vector<std::string>{"delayed@2.5"}));
}

TEST_F(CustomPathFollowerTest, StartEventsAreWalkedFromTheFirstFrame) {
    Build([this](CustomPathFollower& f) { f.StartEvents = {Note(0.5f, "first"), Note(0.3f, "second")}; });
    // The delays add up: the second entry waits 0.3 s after the first, so it fires at 0.8 and not
    // at 0.3.
    StepSeconds(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"first@0.5", "second@0.8"}));
}

TEST_F(CustomPathFollowerTest, BrokenPartsAddedBeforeACompletionAreHiddenByIt) {
    Build([](CustomPathFollower& f) { f.turnOffObjectsWhenPathReset = true; });
    GameObject* wheel = GameObject::Create("wheel");
    GameObject* door = GameObject::Create("door");
    GameObject* lost = GameObject::Create("lost");
    door->SetActive(false);
    for (GameObject* part : {wheel, door, lost}) follower->AddBrokenPartsIntoList(*part);
    // Destroyed while still in the follower's list, so the completion at 2 s meets a dead entry as
    // well as `door`, which is already inactive; `wheel` must be hidden all the same.
    Destroy(lost);
    StepSeconds(1);
    EXPECT_TRUE(wheel->IsActiveSelf());
    StepSeconds(1.1);
    EXPECT_FALSE(wheel->IsActiveSelf());
    EXPECT_FALSE(door->IsActiveSelf());
}

TEST_F(CustomPathFollowerTest, ChangePathSwitchesAnIdleFollowerOnAtTheStartOfTheNewPath) {
    Build();
    StepSeconds(2.1);
    ASSERT_FALSE(follower->IsEnabled());
    auto* back = GameObject::Create("back")->Add<BezierPath>();
    back->SetPoints({{0, 0, 5}, {0, 0, 10 / 3.f + 5}, {0, 0, 20 / 3.f + 5}, {0, 0, 15}});
    // A leftover value that ChangePath must reset. From 0, one second reaches 0.5, z = 5 + 5 = 10;
    // kept at 0.7, the run would pass the end.
    follower->posOnCurve = 0.7f;
    follower->ChangePath(back);
    EXPECT_TRUE(follower->IsEnabled());
    StepSeconds(1);
    ExpectNear(follower->GetTransform().Position(), {0, 0, 10}, kShownLag);
}

TEST_F(CustomPathFollowerTest, ChangePathWithoutAPathIsLoggedAndChangesNothing) {
    Build();
    StepSeconds(0.5);
    const float at = follower->posOnCurve;
    follower->ChangePath(nullptr);
    EXPECT_EQ(follower->posOnCurve, at);
    EXPECT_EQ(follower->activePath, path);
    EXPECT_EQ(LogLines(),
              (std::vector<std::string>{"Error: CustomPathFollower: jet was given no path to follow"}));
}

TEST_F(CustomPathFollowerTest, WithoutAPathItOnlyChecksForCompletion) {
    Build([](CustomPathFollower& f) { f.activePath = nullptr; });
    StepSeconds(1);
    EXPECT_TRUE(completions.empty());
    EXPECT_EQ(follower->posOnCurve, 0);
    // Without a path nothing advances the path time, so the test sets the end value itself; the
    // next frame's check then completes and switches the follower off.
    follower->posOnCurve = 1;
    StepFrames(1);
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_FALSE(follower->IsEnabled());
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(CustomPathFollowerTest, SpeedAndStartingPointCanBeSetFromTheScene) {
    Build();
    StepSeconds(1);
    follower->GetToStartingPoint();
    follower->ChangePathSpeed(1);
    StepSeconds(0.5);
    // Back at 0, speed 1 for 0.5 s gives x = 5. The tolerance is wider because a frame now covers
    // 10 / 60 = 0.17 m, more than kShownLag.
    EXPECT_NEAR(X(), 5, 0.2f);
}

}  // namespace
}  // namespace drillmoor
