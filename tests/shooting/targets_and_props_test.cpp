// Flip targets, buoys, burning targets, breakable props and the drive-by.

#include <gtest/gtest.h>

#include "core/training_time.h"
#include "shooting/bouy_target.h"
#include "shooting/flamable.h"
#include "shooting/flipedtarget.h"
#include "shooting/spawn_and_move_objects.h"
#include "shooting/white_house_objects.h"
#include "tests/support/hud_fixture.h"

namespace drillmoor {
namespace {

// Shared setup for the Flipedtarget tests: Board builds one target under a test HUD, and shots_
// counts its shot events.
class TargetsTest : public HudTest {
  protected:
    // Puts flipSetting into the HUD, lets the test adjust the target before its first frame, then
    // steps once so that the target has started. The lambda takes a copy of the function; an empty
    // one is skipped. The reference holds until the runtime is replaced.
    Flipedtarget& Board(bool flipSetting, const std::function<void(Flipedtarget&)>& more = {}) {
        StartHudScene([=, this](UIManager& hud) {
            hud.flipObject = flipSetting;
            GameObject* board = GameObject::Create("board");
            board->Add<BoxCollider>();
            auto* target = board->Add<Flipedtarget>();
            target->OnGetShotEvent.Add([this] { ++shots_; });
            if (more) more(*target);
        });
        StepFrames(1);
        return *runtime->FindObject("board")->Get<Flipedtarget>();
    }

    int shots_ = 0;
};

TEST_F(TargetsTest, ABoardFlipsOnItsBackKeepingItsYawWhenTheSettingOrItsOverrideAllows) {
    struct Case {
        bool setting;
        bool override;
        bool flips;
    };
    for (const Case& c : {Case{true, false, true}, Case{false, false, false}, Case{false, true, true}}) {
        SCOPED_TRACE(c.setting * 2 + c.override);
        runtime = std::make_unique<Runtime>();
        // The counter belongs to the fixture and not the scene, so a new runtime does not clear
        // it.
        shots_ = 0;
        Flipedtarget& board = Board(c.setting, [&c](Flipedtarget& t) {
            t.OverrriadeUIManagerFlipTargetBool = c.override;
            // A yaw other than zero, so a flip that wrote a whole new rotation instead of changing
            // the pitch would show.
            t.GetTransform().SetLocalEulerAngles({0, 180, 0});
        });
        board.OnGetShot();
        // The flip does not begin at once: 0.1 s after the shot the board still stands, and by
        // 0.45 s it has to be down.
        StepSeconds(0.1);
        EXPECT_LT(Quaternion::Angle(board.GetTransform().LocalRotation(), Quaternion::Euler(0, 180, 0)),
                  0.01f);
        StepSeconds(0.35);
        // Rotations are compared by the angle between them, since at a pitch of -90 the same pose
        // has many Euler triples.
        const Quaternion expected = c.flips ? Quaternion::Euler(-90, 180, 0) : Quaternion::Euler(0, 180, 0);
        EXPECT_LT(Quaternion::Angle(board.GetTransform().LocalRotation(), expected), 0.01f);
        EXPECT_EQ(shots_, c.flips ? 1 : 0);
        EXPECT_TRUE(board.Owner().Get<Collider>()->IsEnabled());  // a board can be hit again
    }
}

TEST_F(TargetsTest, AFlippedBoardCanBeHiddenAndStoodUpAgain) {
    Flipedtarget& board = Board(true, [](Flipedtarget& t) { t.turnOffAfterFlipped = true; });
    board.OnGetShot();
    StepSeconds(0.45);
    EXPECT_FALSE(board.Owner().IsActiveSelf());
    // The test switches the hidden board on itself; EnemySpawn is then asked to stand it up, to
    // identity because this board was built without a yaw.
    board.Owner().SetActive(true);
    board.EnemySpawn(board.Owner());
    StepSeconds(0.45);
    EXPECT_LT(Quaternion::Angle(board.GetTransform().LocalRotation(), Quaternion::Identity()), 0.01f);
}

TEST_F(TargetsTest, ASlidingBoardStopsWhereTheShotCaughtIt) {
    Flipedtarget& board = Board(true, [](Flipedtarget& t) {
        t.isMovingTarget = true;
        // With speed 1 the 4 units take 1 s, not 4 s: at 1.5 s the board is back at x = 2.
        t.speed = 1;
        t.targetPos = GameObject::Create("far");
        t.targetPos->GetTransform().SetPosition({4, 0, 0});
    });
    StepSeconds(1.5);
    EXPECT_NEAR(board.GetTransform().Position().x, 2, 0.1f);  // out and half way back
    board.OnGetShot();
    // Read straight after the shot and compared exactly, so even one more frame of sliding fails.
    const float caught = board.GetTransform().Position().x;
    StepSeconds(1);
    EXPECT_EQ(board.GetTransform().Position().x, caught);
}

TEST_F(TargetsTest, ARobotFallsWithItsColliderOffAndStopsShooting) {
    BuildList builds = HudBuilds();
    // The controller is registered under the name that the scene below asks for, and that scene
    // builds the HUD itself because the builds are put together here.
    builds.AddResource(
        "Animator/TestRobot",
        AnimatorController{.name = "TestRobot", .states = {{.name = "Idle", .length = 1, .loop = true}}});
    builds.AddScene("Test", [] {
        BuildTestHud();
        GameObject* body = GameObject::Create("robot");
        body->Add<BoxCollider>();
        auto* robot = body->Add<Flipedtarget>();
        robot->isRobot = true;
        robot->playShootAnimation = true;
        robot->shootingDelay = 0.5f;
        robot->animator = body->Add<Animator>();
        robot->animator->SetController(std::string_view("Animator/TestRobot"));
    });
    StartBuilds(std::move(builds));
    Flipedtarget& robot = *runtime->FindObject("robot")->Get<Flipedtarget>();
    StepSeconds(0.55);
    // The controller has a single state and nothing to use up the trigger, so it stays set until
    // the next line clears it; a later Shoot is then a new one.
    EXPECT_TRUE(robot.animator->GetTrigger("Shoot"));
    robot.animator->ResetTrigger("Shoot");
    robot.OnGetShot();
    EXPECT_FALSE(robot.Owner().Get<Collider>()->IsEnabled());
    const int death = robot.animator->GetInt("Death");
    EXPECT_TRUE(death == 0 || death == 1);
    // Two delays of 0.5 s fit in 1.1 s, so a robot still shooting would have set the trigger
    // again.
    StepSeconds(1.1);
    EXPECT_FALSE(robot.animator->GetTrigger("Shoot"));
}

TEST_F(TargetsTest, ADummyPatrolsOutPausesAndComesBackTurning) {
    std::vector<std::string> legs;
    // One round takes 2.5 s: 1 s out, 0.5 s of inspection, 1 s back. The waits stop at 0.5, 1.05,
    // 1.5, 2.45 and 2.55 s, on either side of the turns.
    Flipedtarget& dummy = Board(true, [&legs](Flipedtarget& t) {
        t.patrolling = true;
        t.speed = 1;
        t.rotationSpeed = 0.2f;
        t.YRotation = 90;
        t.inspectionDelay = 0.5f;
        t.targetPos = GameObject::Create("far");
        t.targetPos->GetTransform().SetPosition({0, 0, 4});
        t.startWalkingEvent.Add([&legs] { legs.push_back("out"); });
        t.endWalkingEvent.Add([&legs] { legs.push_back("there"); });
    });
    StepSeconds(0.5);
    EXPECT_NEAR(dummy.GetTransform().EulerAngles().y, 90, 0.01f);
    StepSeconds(0.55);
    EXPECT_EQ(legs, (std::vector<std::string>{"out", "there"}));
    StepSeconds(0.45);
    EXPECT_NEAR(dummy.GetTransform().Position().z, 4, 1e-3f);  // still pausing
    StepSeconds(0.95);
    // Being 0.05 s short of home at 4 units a second leaves 0.2 units, hence the tolerance of
    // 0.25.
    EXPECT_NEAR(dummy.GetTransform().Position().z, 0, 0.25f);
    EXPECT_NEAR(dummy.GetTransform().EulerAngles().y, 270, 0.01f);
    EXPECT_EQ(legs.size(), 2u);
    // Home has no pause: 0.05 s after the return the next leg has begun, and the list grows by one
    // entry, so arriving home raises no endWalkingEvent.
    StepSeconds(0.1);
    EXPECT_EQ(legs.size(), 3u);  // and out again
    dummy.StopPatrolling();
    const Vector3 stopped = dummy.GetTransform().Position();
    StepSeconds(1);
    EXPECT_EQ(dummy.GetTransform().Position(), stopped);
}

TEST_F(TargetsTest, EveryBuoyStillStandingCostsTwoSecondsOneAfterAnother) {
    for (const int standing : {3, 0}) {
        SCOPED_TRACE(standing);
        runtime = std::make_unique<Runtime>();
        StartHudScene([standing](UIManager&) {
            auto* clock = GameObject::Create("clock")->Add<TrainingTime>();
            clock->time = 30;
            clock->SetEnabled(false);  // only the penalties move it
            auto* buoys = GameObject::Create("buoys")->Add<BouyTarget>();
            // One more than should stand, because the TargetDestroy below takes one away.
            buoys->targetToDestroy = standing + 1;
            buoys->aniimationSpeedForText = 0.5f;
        });
        BouyTarget& buoys = *runtime->FindObject("buoys")->Get<BouyTarget>();
        TrainingTime& clock = *TrainingTime::trainingTime;
        buoys.TargetDestroy();
        const float before = clock.time;
        buoys.AddTimePenalty();
        // Sampled before any time passes: the first 2 s are added inside the call itself.
        std::vector<float> added{clock.time - before};
        for (int step = 0; step < 3; ++step) {
            // The extra 0.05 s puts the samples just past the beats of 0.5 s. Three buoys give 2,
            // 4 and 6, and a fourth sample still at 6 shows that the penalties end.
            StepSeconds(step == 0 ? 0.55 : 0.5);
            added.push_back(clock.time - before);
        }
        const std::vector<float> expected =
            standing > 0 ? std::vector<float>{2, 4, 6, 6} : std::vector<float>{0, 0, 0, 0};
        EXPECT_EQ(added, expected);
    }
}

class FlamableTest : public HudTest {};

TEST_F(FlamableTest, TheFireGrowsAContactAtATimeAndTheTargetDiesAtItsHeight) {
    StartHudScene([](UIManager&) {
        GameObject* body = GameObject::Create("dummy");
        body->Add<BoxCollider>();
        auto* burning = body->Add<Flamable>();
        burning->maxEmission = 10;
        burning->fireParticle = body->Add<ParticleSystem>();
        auto* look = body->Add<MeshRenderer>();
        look->SetMaterial(std::make_shared<Material>("Cloth"));
        look->materials[0]->SetColour("_BaseColor", Color::White());
        burning->rendererMesh.push_back(look);
    });
    Flamable& dummy = *runtime->FindObject("dummy")->Get<Flamable>();
    IFlamable& asFlamable = dummy;
    asFlamable.OnBurning();
    EXPECT_TRUE(asFlamable.IsBurning());
    EXPECT_FLOAT_EQ(dummy.fireParticle->emissionRate, 1);
    // No contact comes in between: the colour darkens with time, from 1 to 0.5 in 2.5 s.
    StepSeconds(2.5);
    const Color halfWay = dummy.rendererMesh[0]->materials[0]->GetColour("_BaseColor");
    EXPECT_NEAR(halfWay.r, 0.5f, 0.02f);
    // A contact adds 1 to the emission. Eight more make nine, one short of maxEmission; the tenth
    // kills and switches the collider off.
    for (int contact = 2; contact < 10; ++contact) asFlamable.OnBurning();
    EXPECT_FALSE(dummy.isDied);
    EXPECT_TRUE(dummy.Owner().Get<Collider>()->IsEnabled());
    asFlamable.OnBurning();
    EXPECT_TRUE(dummy.isDied);
    EXPECT_FALSE(dummy.Owner().Get<Collider>()->IsEnabled());
    // A contact after death must leave the emission at maxEmission and not raise it to 11.
    asFlamable.OnBurning();
    EXPECT_FLOAT_EQ(dummy.currentEmission, 10);
}

TEST_F(FlamableTest, ACalmTargetWithAnAnimatorPanicsAndTurnsOnItsFirstFrame) {
    // Neither a fire particle nor a mesh is set, and OnBurning is not called, so the panic and the
    // turn have to come from the target itself.
    StartHudScene([](UIManager&) {
        GameObject* body = GameObject::Create("dummy");
        auto* burning = body->Add<Flamable>();
        burning->npcAnimator = body->Add<Animator>();
        burning->rotationTransform = GameObject::Create("pose");
        burning->rotationTransform->GetTransform().SetEulerAngles({0, 90, 0});
    });
    Flamable& dummy = *runtime->FindObject("dummy")->Get<Flamable>();
    StepSeconds(0.6);
    EXPECT_TRUE(dummy.npcAnimator->GetBool("Panic"));
    EXPECT_NEAR(dummy.GetTransform().EulerAngles().y, 90, 0.01f);
}

class PropsTest : public HudTest {};

TEST_F(PropsTest, ABreakablePropBurstsIntoItsOwnShapeOrReusesTheBurstAndGoes) {
    for (const bool reuse : {false, true}) {
        SCOPED_TRACE(reuse);
        runtime = std::make_unique<Runtime>();
        BuildList builds = HudBuilds();
        builds.AddTemplate("Test/Burst", [] {
            GameObject* burst = GameObject::Create("burst");
            burst->Add<ParticleSystem>();
            return burst;
        });
        builds.AddScene("Test", [reuse] {
            BuildTestHud();
            GameObject* body = GameObject::Create("vase");
            body->GetTransform().SetPosition({2, 1, 5});
            // An empty mesh is enough: the check at the end compares pointers, not shapes.
            body->Add<MeshRenderer>()->mesh = std::make_shared<Mesh>();
            auto* prop = body->Add<WhiteHouseObjects>();
            prop->getObjectMesh = true;
            prop->particle = Templates::Find("Test/Burst");
            prop->isRoofParticle = reuse;
            if (reuse) {
                prop->psInstantiate = GameObject::Create("roofBurst")->Add<ParticleSystem>();
                // Kept from playing by itself, so IsPlaying below proves that the shot started it.
                prop->psInstantiate->playOnActivate = false;
            }
        });
        StartBuilds(std::move(builds));
        WhiteHouseObjects& vase = *runtime->FindObject("vase")->Get<WhiteHouseObjects>();
        // No frame is stepped after this, so the burst, its position and mesh, and the hiding all
        // have to happen within the call.
        vase.OnGetShot();
        EXPECT_FALSE(vase.Owner().IsActiveSelf());
        ASSERT_TRUE(vase.psInstantiate);
        EXPECT_EQ(vase.psInstantiate->Owner().name, reuse ? "roofBurst" : "burst");
        EXPECT_TRUE(vase.psInstantiate->IsPlaying());
        EXPECT_EQ(vase.psInstantiate->GetTransform().Position(), (Vector3{2, 1, 5}));
        EXPECT_EQ(vase.psInstantiate->particleMesh, vase.Owner().Get<MeshRenderer>()->mesh);
    }
}

TEST_F(PropsTest, TheDriveByPassesFromItsPointToItsEndAndComesAgainAndASecondOneLeaves) {
    StartHudScene([](UIManager&) {
        for (const char* name : {"driveBy", "secondDriveBy"}) {
            auto* driveBy = GameObject::Create(name)->Add<SpawnAndMoveObjects>();
            driveBy->objectHaveToMove = GameObject::Create(std::string(name) + "Car");
            driveBy->endPoint = GameObject::Create(std::string(name) + "End");
            driveBy->endPoint->GetTransform().SetPosition({10, 0, 0});
            driveBy->movementSpeed = 2;
            driveBy->delayInRestingObject = 1;
            driveBy->startDelay = 0.5f;
            driveBy->vehicalAudio = driveBy->objectHaveToMove->Add<AudioSource>();
            driveBy->startEvent.Add(driveBy, &SpawnAndMoveObjects::MoveObject);
        }
    });
    StepFrames(2);
    // The second one gives up its component but leaves its game object, so the lookup by name
    // still works.
    EXPECT_EQ(runtime->FindObject("secondDriveBy")->Get<SpawnAndMoveObjects>(), nullptr);
    EXPECT_EQ(SpawnAndMoveObjects::instance->Owner().name, "driveBy");
    Transform& car = runtime->FindObject("driveByCar")->GetTransform();
    const AudioSource& sound = *runtime->FindObject("driveByCar")->Get<AudioSource>();
    // After the delay of 0.5 s the pass takes 2 s for 10 units: 1.5 s puts the car half way, with
    // the volume at half.
    StepSeconds(1.5);
    EXPECT_NEAR(car.Position().x, 5, 0.1f);
    EXPECT_NEAR(sound.volume, 0.5f, 0.02f);
    StepSeconds(1);
    EXPECT_NEAR(car.Position().x, 10, 1e-3f);
    EXPECT_NEAR(sound.volume, 0, 0.02f);
    // A rest of 1 s, the start delay of 0.5 s, then the next pass from the start.
    StepSeconds(1.47);
    // The pass starts again at about 4 s. At 5 units a second the tolerance of 0.2 allows 0.04 s
    // of travel, and a car left at the end would still read 10.
    EXPECT_NEAR(car.Position().x, 0, 0.2f);
    EXPECT_EQ(runtime->FindObject("secondDriveByCar")->GetTransform().Position().x, 0);
}

}  // namespace
}  // namespace drillmoor
