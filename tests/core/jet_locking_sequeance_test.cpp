/*
 * Checks a boarding sequence in simulated time: a pilot runs to a jet and climbs its ladder, then
 * the jet's speed ramps up. SetUp builds a scene with both kinds of path follower, and each test
 * starts a stage with MovePlayer or StartSpeedingJet, steps the clock and reads back positions,
 * animator states or speeds. The step lengths depend on the durations set in SetUp, so the two
 * have to change together.
 */
#include "core/jet_locking_sequeance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/custom_path_follower.h"
#include "platform/runtime.h"
#include "tests/support/expect_near.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

using engine::testing::ExpectNear;

// The animator receives the address of this controller, so it sits at namespace scope, where it
// outlives every scene the tests build.
const AnimatorController kPilot{.name = "Pilot",
                                .states = {{.name = "Idle", .length = 1, .loop = true},
                                           {.name = "Run", .length = 1, .loop = true},
                                           {.name = "ClimbingLadder", .length = 1}}};

class JetLockingSequeanceTest : public engine::testing::RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([this] {
            jet = GameObject::Create("jet")->Add<JetLockingSequeance>();
            GameObject* pilot = GameObject::Create("pilot");
            jet->playerCharacter = pilot;
            jet->playerAnim = pilot->Add<Animator>();
            jet->playerAnim->SetController(&kPilot);
            jet->jetPosition = Place("jetPosition", {6, 0, 0});
            jet->ClimbPosition = Place("ClimbPosition", {6, 2, 0});
            // The pilot covers 6 units in these 2 seconds, so one second in he is at x = 3. The
            // climb adds 1 second, ending the sequence at 3 seconds.
            jet->runningTime = 2;
            jet->climbingTime = 1;
            jet->customPathFollower = jet->Owner().Add<CustomPathFollower>();
            jet->jetPathFollower = jet->Owner().Add<PathFollower>();
            jet->jetMaxSpeed = 10;
        });
    }

    static GameObject* Place(const std::string& name, Vector3 at) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(at);
        return object;
    }

    Ref<JetLockingSequeance> jet;
};

TEST_F(JetLockingSequeanceTest, ThePilotRunsToTheJetThenClimbsItsLadder) {
    jet->MovePlayer();
    EXPECT_EQ(jet->playerAnim->StateName(), "Run");
    StepSeconds(1);
    ExpectNear(jet->playerCharacter->GetTransform().Position(), {3, 0, 0}, 0.1f);
    // The extra 0.05 s carries the clock past the run's end at 2 s, so the check does not depend
    // on which frame lands exactly on the boundary.
    StepSeconds(1.05);
    EXPECT_EQ(jet->playerAnim->StateName(), "ClimbingLadder");
    StepSeconds(1);
    ExpectNear(jet->playerCharacter->GetTransform().Position(), {6, 2, 0});
}

TEST_F(JetLockingSequeanceTest, ASequenceDestroyedDuringTheRunLeavesThePilotWhereHeIs) {
    // Taken before the sequence is destroyed, because the fields of jet cannot be read afterwards.
    Ref<GameObject> pilot = jet->playerCharacter;
    Ref<Animator> pilotAnim = jet->playerAnim;
    jet->MovePlayer();
    StepSeconds(1);
    Destroy(jet.Get());
    StepFrames(1);
    const Vector3 where = pilot->GetTransform().Position();
    StepSeconds(3);  // past the run's end: its call back into the sequence must not come
    EXPECT_EQ(pilotAnim->StateName(), "Run");
    ExpectNear(pilot->GetTransform().Position(), where);
}

TEST_F(JetLockingSequeanceTest, TheRampReachesTopSpeedAfterTwoSecondsAndHoldsIt) {
    for (const bool custom : {true, false}) {
        SCOPED_TRACE(custom ? "custom follower" : "stock follower");
        // A new runtime and a second SetUp give each follower a jet that has not ramped yet;
        // otherwise the second pass would start from the first one's state.
        runtime = std::make_unique<Runtime>();
        SetUp();
        jet->hasCustomPathFollower = custom;
        auto speed = [&] { return custom ? jet->customPathFollower->speed : jet->jetPathFollower->speed; };
        const float before = speed();
        StepSeconds(1);
        EXPECT_EQ(speed(), before) << "nothing before the ramp starts";
        jet->StartSpeedingJet();
        StepSeconds(1);
        // Halfway through the two-second ramp the speed is 10 * 1 / 2 = 5.
        EXPECT_NEAR(speed(), 5, 0.1f);
        StepSeconds(1.05);
        EXPECT_NEAR(speed(), 10, 0.1f);
        const float top = speed();
        StepSeconds(1);
        // Exact equality, unlike the tolerance above: once at the top the speed must not drift at
        // all.
        EXPECT_EQ(speed(), top);
    }
}

TEST_F(JetLockingSequeanceTest, WithoutItsFollowerTheRampIsLoggedAndNeverStarts) {
    // The stock follower is still in place, so this also shows that the ramp does not fall back to
    // it when the custom one is selected.
    jet->customPathFollower = nullptr;
    jet->hasCustomPathFollower = true;
    jet->StartSpeedingJet();
    StepSeconds(1);
    EXPECT_FALSE(jet->startSpeeding);
    EXPECT_EQ(jet->takeOffTime, 0);
    EXPECT_EQ(LogLines(),
              (std::vector<std::string>{"Error: JetLockingSequeance: jet has no path follower to speed up"}));
}

}  // namespace
}  // namespace drillmoor
