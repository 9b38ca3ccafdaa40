/*
 * Shoots, flips and moves a WaterMalon target and checks what becomes of it over the next second
 * or two. The outcome of a shot depends on the target's own useForTraining flag together with the
 * range's shatter and flip modes, which OpenRange sets before it builds the target. A robot target
 * and a waiting spawner add their own reactions to a shot. Flips and moves are also started
 * without one. Since most effects take time, the tests look at the target just before and just
 * after each moment at which it should change.
 */
#include "shooting/water_malon.h"

#include <gtest/gtest.h>

#include "shooting/training_ground_object_spawning.h"
#include "tests/shooting/shooting_range.h"

namespace drillmoor {
namespace {

// The scene is kept small: the range's modes and one target, without the full HUD that the vehicle
// and weapon tests build.
class WaterMalonTest : public engine::testing::RuntimeTest {
  protected:
    // A target with one kinematic piece, in a copy of its own (as a spawner makes them), and the range's HUD
    // modes.
    WaterMalon& OpenRange(bool useForTraining, bool shatter, bool flip) {
        StartScene([=] {
            testing::RangeModes(shatter, flip);
            GameObject* copy = GameObject::Create("copy");
            GameObject* fruit = GameObject::Create("fruit", copy);
            fruit->Add<BoxCollider>();
            auto* target = fruit->Add<WaterMalon>();
            target->useForTraining = useForTraining;
            target->effect = fruit->Add<ParticleSystem>();
            // With playing at activation off, TimesPlayed counts plays caused by the shot, so 0 in
            // flip mode really means that no effect was shown.
            target->effect->playOnActivate = false;
            GameObject* piece = GameObject::Create("piece", fruit);
            // The piece starts held, without collider or gravity, and the shot has to release it.
            // In flip mode it must stay as it is here.
            piece->Add<BoxCollider>()->SetEnabled(false);
            auto* body = piece->Add<Rigidbody>();
            body->isKinematic = true;
            body->useGravity = false;
            target->waterMelon.push_back(body);
        });
        return *runtime->FindObject("fruit")->Get<WaterMalon>();
    }

    // A null result can mean destroyed or just hidden, since inactive objects are not found. Tests
    // that need to tell the two apart keep a Ref.
    GameObject* Find(const char* name) const { return runtime->FindObject(name); }
};

TEST_F(WaterMalonTest, AShotShattersFlipsOrBothAsTheTargetAndTheRangeModeSay) {
    struct Case {
        const char* what;
        bool useForTraining, shatter, flip;
        bool shattered;  // pieces loose, effect played, destroyed a second later
        bool flippedAway;
        bool died;
    };
    // The first row has shatter mode off and flip mode on, yet the target shatters and is not
    // flipped: without useForTraining the modes are ignored. In the other three rows the modes
    // decide, and died is set whichever of them applies.
    const Case cases[] = {
        {"not a range target: always shatters, never counts as shot", false, false, true, true, false, false},
        {"both modes, their default", true, true, true, true, true, true},
        {"shatter mode", true, true, false, true, false, true},
        {"flip mode", true, false, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime = std::make_unique<Runtime>();
        WaterMalon& target = OpenRange(c.useForTraining, c.shatter, c.flip);
        int told = 0;
        target.OnGetShotEvent.Add([&told] { ++told; });
        Rigidbody& piece = *target.waterMelon[0];
        target.OnGetShot();
        // The event is raised once for a shot in every row, even in the first, where died stays
        // false.
        EXPECT_EQ(told, 1);
        EXPECT_EQ(target.died, c.died);
        EXPECT_EQ(!piece.isKinematic, c.shattered);
        EXPECT_EQ(piece.Owner().Get<Collider>()->IsEnabled(), c.shattered);
        EXPECT_EQ(target.effect->TimesPlayed(), c.shattered ? 1 : 0);
        EXPECT_EQ(target.Owner().Get<Collider>()->IsEnabled(), !(c.shattered || c.flippedAway));
        // Taken while the target is alive, because `target` cannot be used after a shattered one
        // is destroyed.
        const Ref<GameObject> fruit = &target.Owner();
        // At 0.5 seconds a flip is finished, while a shattered target still exists and can be
        // asked whether it is active. The further 0.6 seconds bring the time to 1.1, past the
        // destruction. With both modes on, the target is first hidden and then destroyed.
        StepSeconds(0.5);
        EXPECT_EQ(fruit->IsActiveSelf(), !c.flippedAway) << "a flipped target is hidden once it is down";
        StepSeconds(0.6);
        EXPECT_EQ(!fruit, c.shattered) << "a shattered one is destroyed a second after the shot";
    }
}

TEST_F(WaterMalonTest, AFlippedTargetThatASpawnerWaitsForCallsTheNextOne) {
    WaterMalon& target = OpenRange(true, false, true);
    auto* spawner = GameObject::Create("spawner")->Add<TrainingGroundObjectSpawning>();
    // Disabled and with spawnObject false, so both checks after the shot show what the shot
    // changed and not what the spawner did by itself.
    spawner->SetEnabled(false);
    spawner->spawnObject = false;
    target.trainingGroundObjectSpawning = spawner;
    target.OnGetShot();
    EXPECT_TRUE(spawner->spawnObject);
    EXPECT_TRUE(spawner->IsScheduled("InstantiateObject"));
}

TEST_F(WaterMalonTest, ARobotFallsAndIsGoneASecondLater) {
    // Both modes are off, so the fall comes from isRobot alone.
    WaterMalon& target = OpenRange(true, false, false);
    target.isRobot = true;
    target.animator = target.Owner().Add<Animator>();
    // The animator is attached after the scene has started; a frame has to pass before the walk is
    // playing.
    StepFrames(1);
    EXPECT_EQ(target.animator->StateName(), "Walk");
    target.OnGetShot();
    EXPECT_EQ(target.animator->StateName(), "FrontDeath");
    EXPECT_FALSE(target.Owner().Get<Collider>()->IsEnabled());
    StepSeconds(0.9);
    EXPECT_TRUE(Find("fruit"));
    StepSeconds(0.2);
    EXPECT_FALSE(Find("fruit"));
}

TEST_F(WaterMalonTest, RotateObjectFlipsTheBoardDownAndBackUp) {
    WaterMalon& target = OpenRange(true, false, false);
    // The wait before the board comes back up. The flip down is over by 0.45 seconds, and 1.75
    // seconds in total cover the wait and the way back.
    target.flipAgainDelay = 1;
    target.RotateObject();
    StepSeconds(0.45);
    EXPECT_LT(Quaternion::Angle(target.GetTransform().LocalRotation(), Quaternion::Euler(-90, 180, 0)), 0.5f);
    StepSeconds(1.3);
    EXPECT_LT(Quaternion::Angle(target.GetTransform().LocalRotation(), Quaternion::Euler(0, 180, 0)), 0.5f);
    // This flip leaves the target in the scene, unlike the one after a shot, which hides it.
    EXPECT_TRUE(Find("fruit"));
}

TEST_F(WaterMalonTest, MovesGoAlongTheWayPointsOrToTheEndAndThenHide) {
    WaterMalon& target = OpenRange(true, false, false);
    std::vector<Ref<Transform>> path;
    for (const Vector3 at : {Vector3{2, 0, 0}, Vector3{2, 0, 2}}) {
        GameObject* point = GameObject::Create("wayPoint");
        point->GetTransform().SetPosition(at);
        path.emplace_back(&point->GetTransform());
    }
    path.insert(path.begin() + 1, Ref<Transform>{});  // a point the scene left empty is passed over
    // The list is now (2, 0, 0), empty, (2, 0, 2), with 1 second for each leg. currentPosition
    // goes from 0 to 2 after the first leg and ends at 3, the size of the list.
    target.MoveTowardEndPosition(path, 1);
    StepSeconds(1.02);
    EXPECT_LT(Vector3::Distance(target.GetTransform().Position(), {2, 0, 0}), 0.1f);
    EXPECT_EQ(target.currentPosition, 2) << "on the second leg, the empty point passed over";
    StepSeconds(1.02);
    EXPECT_FALSE(Find("fruit")) << "hidden after the last point";
    // The field can still be read because the target has been hidden and not destroyed.
    EXPECT_EQ(target.currentPosition, 3);
    EXPECT_FALSE(LogLines().empty());

    runtime = std::make_unique<Runtime>();
    WaterMalon& mover = OpenRange(true, false, false);
    GameObject* end = GameObject::Create("endPoint");
    end->GetTransform().SetPosition({0, 0, 5});
    // The overload for a single end point takes the duration of the whole move: still visible at
    // 0.3 seconds, hidden by 0.6.
    mover.MoveTowardEndPosition(Ref<Transform>(&end->GetTransform()), 0.5f);
    StepSeconds(0.3);
    EXPECT_TRUE(Find("fruit"));
    StepSeconds(0.3);
    EXPECT_FALSE(Find("fruit"));
}

}  // namespace
}  // namespace drillmoor
