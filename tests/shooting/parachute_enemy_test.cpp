/*
 * Drives a ParachuteEnemy through stepped time along its two ways down: an undisturbed glide that
 * ends in its end list, and a shot that turns the glide into a fall. Open builds the scene and
 * must come before Soldier() is used. The event lists raise landed and transitions, so two
 * counters tell the tests which list has played.
 */
#include "shooting/parachute_enemy.h"

#include <gtest/gtest.h>

#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

// A soldier under a canopy 20 units up, gliding to the ground in 4 s, with an end list and a transition
// list of one step each.
class ParachuteEnemyTest : public engine::testing::RuntimeTest {
  protected:
    void Open(bool autoTransition) {
        StartScene([this, autoTransition] {
            GameObject* plane = GameObject::Create("plane");
            GameObject* body = GameObject::Create("paratrooper", plane);
            body->GetTransform().SetPosition({0, 20, 10});
            auto* soldier = body->Add<ParachuteEnemy>();
            soldier->autoTransition = autoTransition;
            // The length of the glide in seconds, not units per second: he is expected at height
            // 10 after 2 s, where 4 units a second would leave him at 12.
            soldier->speed = 4;
            soldier->targetPos = &GameObject::Create("landing")->GetTransform();
            soldier->rb = body->Add<Rigidbody>();
            soldier->rb->useGravity = false;
            soldier->myCollider = body->Add<BoxCollider>();
            soldier->parachute = GameObject::Create("canopy", body);
            soldier->animator = body->Add<Animator>();
            soldier->endEvent.resize(1);
            soldier->endEvent[0].DelayEvents.Add([this] { ++landed; });
            soldier->transitionEvents.resize(1);
            soldier->transitionEvents[0].delayTime = 0.5f;
            soldier->transitionEvents[0].DelayEvents.Add([this] { ++transitions; });
            soldier_ = soldier;
        });
    }

    ParachuteEnemy& Soldier() const { return *soldier_; }
    int landed = 0;
    int transitions = 0;

  private:
    Ref<ParachuteEnemy> soldier_;
};

TEST_F(ParachuteEnemyTest, GlidesDownDetachedAndPlaysItsEndListOnLanding) {
    Open(false);
    StepFrames(1);
    EXPECT_EQ(Soldier().GetTransform().Parent(), nullptr);
    StepSeconds(2);
    EXPECT_NEAR(Soldier().GetTransform().Position().y, 10, 0.2f) << "linear";
    // The steps add up to just over 4.1 s, past the landing at 4 s.
    StepSeconds(2.1);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(transitions, 0);
}

TEST_F(ParachuteEnemyTest, AShotInTheGlideBringsHimDownWithoutHisEndListButNotWithoutTheTransition) {
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped);
        // A new runtime drops the first pass's scene, but the counters belong to the fixture and
        // have to be zeroed by hand.
        runtime = std::make_unique<Runtime>();
        landed = transitions = 0;
        Open(true);
        StepSeconds(1);
        Soldier().OnGetShot();
        EXPECT_TRUE(Soldier().isDead);
        EXPECT_TRUE(Soldier().rb->useGravity);
        EXPECT_TRUE(Soldier().animator->GetTrigger("ParachuteFail"));
        EXPECT_FALSE(Soldier().myCollider->IsEnabled());
        EXPECT_FALSE(Soldier().parachute->IsActiveSelf());
        if (stopped) Soldier().StopTransition();
        // Runs to 5 s, past the 4.5 s at which the transition is due.
        StepSeconds(4);
        EXPECT_EQ(landed, 0);
        EXPECT_EQ(transitions, stopped ? 0 : 1) << "four seconds after the start, and its own half second";
        EXPECT_LT(Soldier().GetTransform().Position().y, 15) << "falling";
    }
}

}  // namespace
}  // namespace drillmoor
