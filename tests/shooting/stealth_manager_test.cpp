/*
 * Drives StealthManager through a running shooting range by pressing, holding and lifting a
 * finger, and reads the outcome from its public fields, the cameras, the gun and the log. OpenWalk
 * lays out the path, two guards and the gun, then ties in the cameras and steps one frame; it has
 * to run before Hold, Walk or Soldier are used. Time held turns into progress along the path, and
 * progress into stabs, while a test imitates a guard's sighting by setting isPlayerDetact by hand.
 * Tests that open the walk more than once replace the runtime first.
 */
#include "shooting/stealth_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "shooting/stealth_watcher.h"
#include "tests/shooting/shooting_range.h"
#include "tests/support/expect_near.h"

namespace drillmoor {
namespace {

using testing::ShootingRange;

class StealthWalk : public ShootingRange {
  protected:
    // A straight path of 10 units along +z; two guards beside it at 0.4 and 0.7 sweeping their view objects
    // between yaw 90 and 270 over 2 s; level camera 0 is the walk's, camera 1 the shoot-out's.
    void OpenWalk(const std::function<void(StealthManager&)>& more = {}) {
        // Some tests reopen the walk on the same fixture, so the count restarts with it.
        endEvents_ = 0;
        OpenRange([this, more](PlayerShooting& gun) {
            GameObject* soldier = GameObject::Create("soldier");
            auto* walk = GameObject::Create("walk")->Add<StealthManager>();
            walk->characterMovement = soldier->Add<Animator>();
            walk->shootingScript = &gun;
            // Off at the start, so the shoot-out's IsEnabled check proves that the switch turned
            // it on.
            gun.SetEnabled(false);
            gun.playerCrossHair = GameObject::Create("crossHair");
            walk->gunHolder = GameObject::Create("gunHolder");
            auto* path = GameObject::Create("path")->Add<BezierPath>();
            // The points lie on one line and mirror each other about z = 5, so half the progress
            // puts the soldier at z = 5 and he stays on x = 0.
            path->SetPoints({{0, 0, 0}, {0, 0, 3}, {0, 0, 7}, {0, 0, 10}});
            walk->walkingPath = path;
            // Progress per second, as a fraction of the path: 0.4 / 0.5 reaches the first guard at
            // 0.8 s.
            walk->speed = 0.5f;
            walk->totalEnemy = 2;
            for (int k = 0; k < 2; ++k) {
                GameObject* guard = GameObject::Create("guard" + std::to_string(k));
                guard->GetTransform().SetPosition({1, 0, 4.f + 3.f * k});
                guard->Add<Animator>();
                GameObject* view = GameObject::Create("view" + std::to_string(k), guard);
                auto* sweep = guard->Add<StealthWatcher>();
                sweep->objectToRotate = view;
                sweep->leftMax = 270;
                sweep->rightMax = 90;
                sweep->rotationSpeed = 2;
                sweep->delay = 0.5f;
                walk->stealthWatcher.push_back(sweep);
                walk->visionGameobject.push_back(view);
            }
            walk->enemyEndPoint = {0.4f, 0.7f};
            walk->endEvents.resize(1);
            // One entry serves both guards: it is raised at each stab, so two stabs count 2.
            walk->endEvents[0].DelayEvents.Add([this] { ++endEvents_; });
            // Runs last so that a test can override what is set above.
            if (more) more(*walk);
        });
        // The cameras belong to the running level, so they are tied in after OpenRange and before
        // the first frame.
        Walk().originalCamera = &LevelCamera(0);
        Walk().shootingCamera = &LevelCamera(1);
        soldier_ = runtime->FindObject("soldier");
        StepFrames(1);
    }

    StealthManager& Walk() const { return *runtime->FindObject("walk")->Get<StealthManager>(); }
    GameObject& Soldier() const { return *soldier_; }  // also once hidden
    float ViewYaw(int k) const { return Walk().visionGameobject[k]->GetTransform().EulerAngles().y; }
    int EndEvents() const { return endEvents_; }

    // The finger held down for `seconds` (one press, then hold frames), left down.
    void Hold(double seconds) {
        Press();
        StepSeconds(seconds);
    }
    void HoldOn(double seconds) { StepSeconds(seconds); }

  private:
    int endEvents_ = 0;
    Ref<GameObject> soldier_;
};

TEST_F(StealthWalk, HoldingWalksThePathToItsEndAndStaysThere) {
    OpenWalk([](StealthManager& walk) {
        walk.speed = 0.1f;
        walk.totalEnemy = 0;
    });
    Hold(5);
    EXPECT_NEAR(Walk().distanceFromEndPoint, 0.5f, 0.02f);
    engine::testing::ExpectNear(Soldier().GetTransform().Position(), {0, 0, 5}, 0.2f);
    HoldOn(5.1);
    EXPECT_GE(Walk().distanceFromEndPoint, 1);
    engine::testing::ExpectNear(Soldier().GetTransform().Position(), {0, 0, 10}, 1e-3f);
    HoldOn(2);
    // At 0.1 a second, 12.1 s of holding would give 1.21; staying below 1.02 shows that progress
    // stops once it has passed 1.
    EXPECT_LT(Walk().distanceFromEndPoint, 1.02f);
    engine::testing::ExpectNear(Soldier().GetTransform().Position(), {0, 0, 10}, 1e-3f);
}

TEST_F(StealthWalk, StabsComeAtEachGuardsPointWithTheLockBetweenThem) {
    // At speed 0.5 the first point comes at 0.8 s; the second, passed at 1.4 s, waits out the lock to 2.3 s.
    const struct {
        double heldFor;
        int stabbed;
        bool locked;
        int endEvents;
    } cases[] = {{0.75, 0, false, 0}, {0.85, 1, true, 1}, {2.25, 1, true, 1}, {2.4, 2, true, 2}};
    // The times bracket the stabs: 0.75 and 0.85 s lie around the first at 0.8 s, 2.25 and 2.4 s
    // around the second at 2.3 s.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heldFor);
        runtime = std::make_unique<Runtime>();
        OpenWalk();
        Hold(c.heldFor);
        EXPECT_EQ(Walk().enemyKilled, c.stabbed);
        EXPECT_EQ(Walk().playItOnceKilled, !c.locked);  // the last stab is never unlocked
        EXPECT_EQ(EndEvents(), c.endEvents);
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(Walk().visionGameobject[k]->IsActiveSelf(), k >= c.stabbed) << k;
    }
}

TEST_F(StealthWalk, TheFirstStabFreezesTheOtherGuardMidSweep) {
    OpenWalk();
    Hold(0.85);
    ASSERT_EQ(Walk().enemyKilled, 1);
    const float frozen = ViewYaw(1);
    EXPECT_GT(std::abs(Math::DeltaAngle(frozen, 90)), 1);  // caught between the ends
    Lift();
    // Longer than one 2 s sweep, which gives a view that was still turning time to leave the
    // frozen yaw.
    StepSeconds(3);
    EXPECT_NEAR(ViewYaw(1), frozen, 1e-3f);
    EXPECT_TRUE(Walk().stealthWatcher[0]->cancelMovement);
    EXPECT_FALSE(Walk().stealthWatcher[0]->IsEnabled());
}

TEST_F(StealthWalk, TheLastStabOpensTheEndPanelUnlessTheSceneEndsTheLevel) {
    for (const bool showEndPanel : {true, false}) {
        SCOPED_TRACE(showEndPanel);
        runtime = std::make_unique<Runtime>();
        OpenWalk([showEndPanel](StealthManager& walk) { walk.showEndPanel = showEndPanel; });
        Hold(2.4);
        ASSERT_EQ(Walk().enemyKilled, 2);
        EXPECT_EQ(EndPanelDue(), showEndPanel);
        EXPECT_EQ(Hud().playConfitty, showEndPanel);
        // The end events come with the stabs whatever showEndPanel says.
        EXPECT_EQ(EndEvents(), 2);
    }
}

TEST_F(StealthWalk, SeenCrouchedNothingHappensSeenWalkingTheNextHoldFrameSwitchesToTheShootOut) {
    OpenWalk();
    Walk().isPlayerDetact = true;  // a cone saw him crouching: cones never do, and nothing follows anyway
    StepSeconds(1);
    EXPECT_TRUE(CameraOn(0));
    // Cleared before the press, or the hold frames would already count him as seen.
    Walk().isPlayerDetact = false;

    Hold(0.2);
    Walk().isPlayerDetact = true;
    Lift();
    EXPECT_FALSE(Walk().sneak);  // a release after being seen does not crouch him again
    EXPECT_TRUE(CameraOn(0));
    // A single hold frame is enough for the switch; the sighting alone and the release left the
    // walk's camera on.
    Hold((1.0 / 60));
    EXPECT_FALSE(CameraOn(0));
    EXPECT_TRUE(CameraOn(1));
    EXPECT_TRUE(Gun().IsEnabled());
    EXPECT_TRUE(Gun().playerCrossHair->IsActiveSelf());
    EXPECT_TRUE(Walk().gunHolder->IsActiveSelf());
    EXPECT_FALSE(Soldier().IsActiveSelf());
    EXPECT_FALSE(Walk().visionGameobject[0]->IsActiveSelf());
    EXPECT_EQ(Walk().enemyKilled, 1);  // the detecting guard counts as done
    const float at = Walk().distanceFromEndPoint;
    HoldOn(1);
    EXPECT_EQ(Walk().distanceFromEndPoint, at);
}

TEST_F(StealthWalk, AShootOutSoonAfterAStabKeepsItsCameraAndTheHandBackReturnsToTheWalk) {
    OpenWalk();
    Hold(0.85);
    ASSERT_EQ(Walk().enemyKilled, 1);
    Walk().isPlayerDetact = true;
    HoldOn(0.1);
    ASSERT_TRUE(CameraOn(1));
    // Comes to 2.95 s held, while the lock of the stab at 0.8 s ends at 2.3 s; its reset must not
    // bring back the walk's camera or hide the cross hair.
    HoldOn(2);  // past the stab's reset
    EXPECT_TRUE(CameraOn(1));
    EXPECT_TRUE(Gun().playerCrossHair->IsActiveSelf());
    EXPECT_EQ(Walk().enemyKilled, 2);

    runtime = std::make_unique<Runtime>();
    OpenWalk();
    Hold(0.2);
    Walk().isPlayerDetact = true;
    HoldOn(0.1);
    ASSERT_TRUE(CameraOn(1));
    // The gun's hand-back with a guard left.
    Walk().isPlayerDetact = false;
    // The sighting is withdrawn first, since the hold frames that follow could otherwise start the
    // shoot-out again.
    Walk().ReEnableCamera();
    Walk().playItOnceDetect = true;
    EXPECT_TRUE(CameraOn(0));
    EXPECT_FALSE(CameraOn(1));
    EXPECT_FALSE(Gun().playerCrossHair->IsActiveSelf());
    EXPECT_TRUE(Gun().IsEnabled());
    EXPECT_TRUE(Soldier().IsActiveSelf());
    const float at = Walk().distanceFromEndPoint;
    HoldOn(0.5);
    EXPECT_GT(Walk().distanceFromEndPoint, at);
}

TEST_F(StealthWalk, AGuardTheListsDoNotHoldIsSkippedWithAnError) {
    OpenWalk([](StealthManager& walk) {
        // totalEnemy stays 2 and both views remain listed; just the second guard's watcher and end
        // point are gone.
        walk.stealthWatcher.resize(1);
        walk.enemyEndPoint = {0.4f};
    });
    // Long enough to go past 0.7, yet without a second end point there is no second stab.
    Hold(2.4);
    EXPECT_EQ(Walk().enemyKilled, 1);
    Walk().isPlayerDetact = true;
    HoldOn(0.1);
    EXPECT_EQ(Walk().enemyKilled, 2);
    EXPECT_TRUE(CameraOn(1));
    const std::vector<std::string> lines = LogLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("StealthManager") != std::string::npos;
    }));
}

}  // namespace
}  // namespace drillmoor
