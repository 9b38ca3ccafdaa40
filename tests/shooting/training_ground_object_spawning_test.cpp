/*
 * Checks when a TrainingGroundObjectSpawning makes its copies, which kind it makes, and what stops
 * or clears them. OpenRange registers two templates and builds an inactive spawner, so nothing is
 * made until the spawner is switched on; a test can adjust it through setUp or in between. Copies
 * collect in spawnedObjects, which the tests read after stepping time, and each copy carries its
 * WaterMalon on the first child, where the tests shoot it.
 */
#include "shooting/training_ground_object_spawning.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "shooting/water_malon.h"
#include "tests/shooting/shooting_range.h"

namespace drillmoor {
namespace {

// A copy as the range's templates build it: a stand with its target on the first child.
GameObject* RangeCopy(const char* name, bool useForTraining) {
    GameObject* stand = GameObject::Create(name);
    GameObject* board = GameObject::Create(std::string(name) + "Board", stand);
    board->Add<BoxCollider>();
    board->Add<WaterMalon>()->useForTraining = useForTraining;
    return stand;
}

class SpawnerTest : public engine::testing::RuntimeTest {
  protected:
    // A spawner at (0, 0, 10) of targets (and innocents) that walk to (5, 0, 10) in a second, a target every
    // 2 s, under the range's HUD modes.
    TrainingGroundObjectSpawning& OpenRange(
        bool shatter, bool flip, const std::function<void(TrainingGroundObjectSpawning&)>& setUp = {}) {
        BuildList builds;
        builds.AddTemplate("Range/Target", [] { return RangeCopy("target", true); });
        builds.AddTemplate("Range/Innocent", [] { return RangeCopy("innocent", true); });
        builds.AddScene("Range", [=] {
            testing::RangeModes(shatter, flip);
            GameObject* object = GameObject::Create("spawner");
            object->GetTransform().SetPosition({0, 0, 10});
            // Inactive before the component is added, so the setup below is complete by the time
            // it first runs.
            object->SetActive(false);
            auto* spawner = object->Add<TrainingGroundObjectSpawning>();
            spawner->parentObject = &GameObject::Create("targets")->GetTransform();
            spawner->objectToInstantiate = Templates::Find("Range/Target");
            spawner->normalGuyToInstantiate = Templates::Find("Range/Innocent");
            // Equal bounds turn the random delay into a fixed 2 s that the tests can count on.
            spawner->delayInSpawningMin = spawner->delayInSpawningMax = 2;
            GameObject* end = GameObject::Create("endPoint");
            end->GetTransform().SetPosition({5, 0, 10});
            spawner->endPointPosition = &end->GetTransform();
            spawner->movePositions = {&end->GetTransform()};
            spawner->timeToReachEnd = 1;
            if (setUp) setUp(*spawner);
        });
        StartBuilds(std::move(builds));
        return Spawner();
    }

    // Searches the list of objects rather than by name, because the spawner is inactive at first
    // and again after a test switches it off.
    TrainingGroundObjectSpawning& Spawner() const {
        for (GameObject* object : runtime->Objects())
            if (auto* spawner = object->Get<TrainingGroundObjectSpawning>()) return *spawner;
        throw std::logic_error("no spawner");
    }
    void SwitchOn() { Spawner().Owner().SetActive(true); }
    // Counts copies that are hidden as well; a target at its end point stays in the list.
    int Spawned() const { return static_cast<int>(Spawner().spawnedObjects.size()); }
};

TEST_F(SpawnerTest, MovingTargetsGoToTheEndPointOneEveryFewSeconds) {
    OpenRange(false, true);
    SwitchOn();
    EXPECT_TRUE(runtime->FindObject("targets"));
    // The first copy comes with the first frame, without waiting out the 2 s delay.
    StepFrames(1);
    ASSERT_EQ(Spawned(), 1);
    GameObject& copy = *Spawner().spawnedObjects[0];
    EXPECT_EQ(copy.GetTransform().Parent(), &runtime->FindObject("targets")->GetTransform());
    EXPECT_EQ(copy.GetTransform().Position(), (Vector3{0, 0, 10})) << "placed at the spawner";
    // Past the 1 s walk. The next wait brings the total to 2.05 s, just past the second spawn.
    StepSeconds(1.05);
    EXPECT_FALSE(copy.GetTransform().Child(0)->Owner().IsActiveSelf()) << "hidden at the end point";
    StepSeconds(1);
    EXPECT_EQ(Spawned(), 2);
}

TEST_F(SpawnerTest, StandStillTargetsComeOneAtATimeUntilShot) {
    OpenRange(false, true, [](TrainingGroundObjectSpawning& spawner) { spawner.dontMove = true; });
    SwitchOn();
    // Time enough for spawns at 0, 2 and 4 s if nothing held them back.
    StepSeconds(5);
    ASSERT_EQ(Spawned(), 1) << "none until the first is shot";
    WaterMalon& target = *Spawner().spawnedObjects[0]->GetTransform().Child(0)->Owner().Get<WaterMalon>();
    EXPECT_TRUE(target.trainingGroundObjectSpawning == &Spawner());
    EXPECT_FALSE(Spawner().spawnObject);
    // The shot is what lets the spawner go on; the next copy comes one 2 s delay later.
    target.OnGetShot();
    StepSeconds(2.05);
    EXPECT_EQ(Spawned(), 2);
}

TEST_F(SpawnerTest, AStandStillInnocentFlipsItselfAwayAfterFourSecondsUnlessShot) {
    OpenRange(false, true, [](TrainingGroundObjectSpawning& spawner) {
        spawner.dontMove = true;
        spawner.instantiateNormalObject = true;
    });
    SwitchOn();
    StepFrames(1);
    // Targets are shot as they come until an innocent stands there.
    auto standing = [this] {
        return Spawner().spawnedObjects.back()->GetTransform().Child(0)->Owner().Get<WaterMalon>();
    };
    // The kind is drawn at random, so the loop goes on until an innocent comes; the cap of 50
    // makes a missing one fail at the assertion instead of looping for good.
    for (int shot = 0; shot < 50 && Spawner().spawnedObjects.back()->name != "innocent"; ++shot) {
        standing()->OnGetShot();
        StepSeconds(2.05);
    }
    ASSERT_EQ(Spawner().spawnedObjects.back()->name, "innocent");
    const int made = Spawned();
    WaterMalon& innocent = *standing();
    // The last step of the loop may have used 0.05 s of the four, so 3.9 s is still short of them
    // and 0.2 s more is past them.
    StepSeconds(3.9);
    EXPECT_FALSE(innocent.died);
    EXPECT_EQ(Spawned(), made) << "none comes while the innocent stands";
    StepSeconds(0.2);
    EXPECT_TRUE(innocent.died) << "turned away by itself";
    StepSeconds(2.1);
    EXPECT_EQ(Spawned(), made + 1) << "and the next one comes";
}

TEST_F(SpawnerTest, InnocentsComeForDrawsNineAndTenOnly) {
    OpenRange(true, false, [](TrainingGroundObjectSpawning& spawner) {
        spawner.instantiateNormalObject = true;
        spawner.delayInSpawningMin = spawner.delayInSpawningMax = 0.1f;
    });
    SwitchOn();
    int innocents = 0;
    size_t seen = 0;
    // One spawn every six frames: after each, the copy made is an innocent exactly when the draw was 9 or 10.
    for (int frame = 0; frame < 600; ++frame) {
        StepFrames(1);
        const auto& made = Spawner().spawnedObjects;
        if (made.size() == seen) continue;
        // More than one copy in a frame would leave randomInt describing just the last, and the
        // comparison below would miss the others.
        ASSERT_EQ(made.size(), seen + 1);
        const bool innocent = made.back()->name == "innocent";
        EXPECT_EQ(innocent, Spawner().randomInt >= 9) << "draw " << Spawner().randomInt;
        innocents += innocent ? 1 : 0;
        seen = made.size();
    }
    EXPECT_GT(seen, 80u);
    EXPECT_GT(innocents, 0);
}

TEST_F(SpawnerTest, DeactivatingRemovesWhatItMadeAndCancelsSpawnsButNotTheInnocentsSwitchOn) {
    OpenRange(false, true, [](TrainingGroundObjectSpawning& spawner) {
        // Both delayed changes fall due at 3 s, so one wait tells them apart: the innocents'
        // switch goes through, the change to timeToReachEnd does not.
        spawner.delayInInocentGuySpawning = 3;
        spawner.delayAfterSpeedIncrease = 3;
        spawner.decreaseSpeed = 0.5f;
    });
    SwitchOn();
    StepFrames(1);
    ASSERT_EQ(Spawned(), 1);
    // A Ref reads as empty once its object is destroyed, which is how the removal is seen below.
    const Ref<GameObject> copy = Spawner().spawnedObjects[0];
    Spawner().Owner().SetActive(false);
    StepFrames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(Spawned(), 0);
    EXPECT_FALSE(runtime->FindObject("targets"));
    EXPECT_FALSE(Spawner().IsScheduled("InstantiateObject"));
    StepSeconds(3.1);
    EXPECT_TRUE(Spawner().instantiateNormalObject) << "the innocents' switch-on stays due";
    EXPECT_FLOAT_EQ(Spawner().timeToReachEnd, 1) << "the speed-up was called off";
}

TEST_F(SpawnerTest, TrainingGroundEnableSwitchesTheSpawnersTogether) {
    OpenRange(false, true);
    GameObject* other = GameObject::Create("other");
    auto* second = other->Add<TrainingGroundObjectSpawning>();
    // Disabled from the start, so the final check shows that the call switched it on.
    second->SetEnabled(false);
    // The spawner lists itself too: the first call disables the very object that the second is
    // made on, and that second call must still work.
    Spawner().trainingGroundObjects = {&Spawner(), second};
    Spawner().Owner().SetActive(true);
    Spawner().TrainingGroundEnable(false);
    EXPECT_FALSE(Spawner().IsEnabled());
    Spawner().TrainingGroundEnable(true);
    EXPECT_TRUE(Spawner().IsEnabled());
    EXPECT_TRUE(second->IsEnabled());
}

}  // namespace
}  // namespace drillmoor
