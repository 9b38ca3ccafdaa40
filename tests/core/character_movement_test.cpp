/*
 * Runs a soldier's walks, turns, shots and delayed actions in a simulated scene and checks its
 * position, facing, animator state and event times. The fixture builds the scene and keeps the
 * component in move; a test sets that component's public fields, calls an action, then steps the
 * simulated clock, because the actions play out over frames. Events are observed through Note,
 * which appends a name and a time to the shared fired list. Problems the component reports are
 * read back from the log lines.
 */
#include "core/character_movement.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/event.h"
#include "platform/nav_agent.h"
#include "platform/rigidbody.h"
#include "platform/runtime.h"
#include "platform/text_format.h"
#include "platform/time.h"
#include "tests/support/expect_near.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

using engine::testing::ExpectNear;

constexpr double kFrame = 1.0 / 60;

// "Shoot" plays for half a second and goes back to "Idle".
const AnimatorController kSoldier{.name = "Soldier",
                                  .states = {{.name = "Idle", .length = 1, .loop = true},
                                             {.name = "Shoot", .length = 0.5f},
                                             {.name = "aim idle", .length = 1, .loop = true},
                                             {.name = "Walk", .length = 1, .loop = true},
                                             {.name = "Run", .length = 1, .loop = true},
                                             {.name = "Salute", .length = 1},
                                             {.name = "FrontDeath", .length = 1}},
                                  .transitions = {{.from = "Shoot", .to = "Idle", .exitTime = 1}}};

// A soldier at the origin with its animator, a target 4 m ahead along x and a player to face, on a ground
// the navigation mesh covers.
class CharacterMovementTest : public engine::testing::RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([this] {
            GameObject* ground = GameObject::Create("ground");
            // The box is 1 m high and centred half a metre down, so its top face lies at y = 0,
            // where the soldier and its target stand.
            ground->GetTransform().SetPosition({0, -0.5f, 0});
            auto* box = ground->Add<BoxCollider>();
            box->size = {30, 1, 30};
            box->walkable = true;

            GameObject* soldier = GameObject::Create("soldier");
            move = soldier->Add<CharacterMovement>();
            move->anim = soldier->Add<Animator>();
            move->anim->SetController(&kSoldier);
            move->navAgent = soldier->Add<NavAgent>();
            move->target = &Place("target", {4, 0, 0});
            move->player = &Place("player", {4, 0, -5});
            // With the target 4 m away a walk takes 2 s, which is why several tests look at 2.05
            // s, just past the arrival.
            move->speed = 2;
        });
    }

    static GameObject& Place(const std::string& name, Vector3 at) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(at);
        return *object;
    }

    Transform& Soldier() const { return move->GetTransform(); }
    Vector3 Position() const { return Soldier().Position(); }
    void Note(EventList& list, const std::string& name) {
        list.Add([this, name] { fired.push_back(name + "@" + Format::Fixed(Time::Now(), 2)); });
    }

    Ref<CharacterMovement> move;
    std::vector<std::string> fired;
};

TEST_F(CharacterMovementTest, MoveToTargetWalksThereInItsSecondsThenFacesThePlayerAndAims) {
    move->lookAtTarget = true;
    move->delayInCallingMovement = 0.5f;
    Note(move->OnStartMoving, "start");
    Note(move->onStartMovingDelay, "later");
    move->MoveToTarget();
    ExpectNear(Soldier().Forward(), {1, 0, 0}, 1e-3f, "faces the target at once");

    StepSeconds(1);
    ExpectNear(Position(), {2, 0, 0}, 0.05f, "linear");
    StepSeconds(1.05);
    ExpectNear(Position(), {4, 0, 0});
    ExpectNear(Soldier().Forward(), {0, 0, -1}, 1e-3f, "faces the player");
    EXPECT_EQ(move->anim->StateName(), "aim idle");
    // At 60 frames a second, half a second is frame 30; one frame later would already read 0.52,
    // so comparing the strings pins the exact frame.
    EXPECT_EQ(fired, (std::vector<std::string>{"start@0.00", "later@0.50"}));
}

TEST_F(CharacterMovementTest, MoveAndRotateWalksThenIdlesAndTurnsToItsAngles) {
    move->rotationVector = {0, 90, 0};
    move->MoveAndRotate();
    EXPECT_EQ(move->anim->StateName(), "Walk");
    StepSeconds(2.05);
    EXPECT_EQ(move->anim->StateName(), "Idle");
    // The walk ended at 2 s, so this samples about 0.15 s into the turn. The wide bounds rule out
    // a turn that snaps or has not begun.
    StepSeconds(0.1);
    const float halfway = Soldier().LocalEulerAngles().y;
    EXPECT_GT(halfway, 20);
    EXPECT_LT(halfway, 70);
    StepSeconds(0.15);
    EXPECT_NEAR(Soldier().LocalEulerAngles().y, 90, 0.01f);
}

TEST_F(CharacterMovementTest, TheLocalMovesGoToTheTargetsWorldPositionAndPlayTheirState) {
    move->MoveToTargetLocalSpace("Salute");
    StepSeconds(2.05);
    ExpectNear(Position(), {4, 0, 0});
    EXPECT_EQ(move->anim->StateName(), "Salute");

    move->target = &Place("second", {4, 0, 3});
    move->rotationVector = {0, 180, 0};
    move->RotateAndRun("Run");
    EXPECT_EQ(move->anim->StateName(), "Run") << "played as the run starts";
    StepSeconds(0.55);
    EXPECT_NEAR(Soldier().LocalEulerAngles().y, 180, 0.01f);
    StepSeconds(1.5);
    ExpectNear(Position(), {4, 0, 3});
}

TEST_F(CharacterMovementTest, MoveLeftToRightPatrolsUntilItsTweensAreKilled) {
    move->MoveLeftToRight();
    // A leg takes 2 s, so 0.05 s past the turning point the soldier is already about 0.1 m on its
    // way back, which the tolerance covers.
    StepSeconds(2.05);
    EXPECT_NEAR(Position().x, 4, 0.1f);
    StepSeconds(2);
    EXPECT_NEAR(Position().x, 0, 0.1f);
    StepSeconds(3);
    EXPECT_NEAR(Position().x, 2, 0.1f) << "halfway along its third leg";
    // Killed between the two ends, where a patrol still running would cover about 2 m in the next
    // second, so an unchanged position proves it stopped.
    move->KillTweens();
    const Vector3 stopped = Position();
    StepSeconds(1);
    EXPECT_EQ(Position(), stopped);
}

TEST_F(CharacterMovementTest, RotateAndShootOnlyWhileEnabled) {
    move->rotationVector = {0, 45, 0};
    move->SetEnabled(false);
    move->RotateAndShoot();
    // Longer than the 0.55 s in which the enabled call below finishes, so a turn started while
    // disabled would show here.
    StepSeconds(0.6);
    EXPECT_NEAR(Soldier().LocalEulerAngles().y, 0, 1e-3f);
    EXPECT_EQ(move->anim->StateName(), "Idle");

    move->SetEnabled(true);
    move->RotateAndShoot();
    StepSeconds(0.4);
    EXPECT_EQ(move->anim->StateName(), "Idle") << "aims once the turn is done";
    StepSeconds(0.15);
    EXPECT_NEAR(Soldier().LocalEulerAngles().y, 45, 0.01f);
    EXPECT_EQ(move->anim->StateName(), "aim idle");
}

TEST_F(CharacterMovementTest, ContinuesShootingShootsAtOnceAndEveryThreeSeconds) {
    move->ContinuesShooting();
    std::string states;
    // These are clock times, which the loop turns into steps. Shots start at 0, 3 and 6 s and last
    // 0.5 s before the animator returns to idle, so 0.2, 3.1 and 6.1 s fall within a shot and 1.0
    // and 4.0 s after one.
    for (double at : {0.2, 1.0, 3.1, 4.0, 6.1}) {
        StepSeconds(at - Time::Now());
        states += move->anim->StateName() + " ";
    }
    EXPECT_EQ(states, "Shoot Idle Shoot Idle Shoot ");
}

TEST_F(CharacterMovementTest, TheCoverWalkArrivesWhenTheRemainingDistanceFirstDropsBelowHalfAMetre) {
    auto& cover = Place("cover", {6, 0, 0});
    cover.GetTransform().SetEulerAngles({0, 90, 0});
    move->rotatePlayerAtTheEnd = true;
    move->callDelayReachedEventAfter = 1;
    Note(move->OnReached, "reached");
    Note(move->DelayReachedEvents, "after");
    move->MoveToNextCover(&cover);
    EXPECT_FALSE(move->isReached);
    EXPECT_EQ(move->refObj, &cover);

    double below = -1;
    // Steps one frame at a time to catch the first one with less than 0.5 m to go. The 10 s limit
    // ends the loop if no arrival comes, and the assertions below then fail.
    while (fired.empty() && Time::Now() < 10) {
        StepFrames(1);
        if (below < 0 && move->navAgent->RemainingDistance() < 0.5f) below = Time::Now();
    }
    ASSERT_EQ(fired.size(), 1u);
    ASSERT_GE(below, 0);
    EXPECT_TRUE(move->isReached);
    EXPECT_EQ(move->anim->GetTrigger("Idle"), true);
    EXPECT_NEAR(std::stod(fired[0].substr(fired[0].find('@') + 1)), below, 0.01 + kFrame);
    EXPECT_LT(Vector3::Distance(Position(), {6, 0, 0}), 0.6f);

    StepSeconds(1.05);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[1].substr(0, 6), "after@");
    EXPECT_NEAR(Soldier().EulerAngles().y, 90, 0.5f) << "turned to the cover within 1 s";
}

TEST_F(CharacterMovementTest, WithTheExtraAnimationTheArrivalOnlySetsItsTrigger) {
    // In this mode the arrival sets isReached and the named trigger and goes no further: neither
    // the Idle trigger nor the two events follow.
    move->SetUseExtraAnimationBoolValue(true);
    move->triggerName = "TakeCover";
    Note(move->OnReached, "reached");
    Note(move->DelayReachedEvents, "after");
    move->MoveToNextCover(&Place("cover", {3, 0, 0}));
    StepSeconds(4);
    EXPECT_TRUE(move->isReached);
    EXPECT_TRUE(move->anim->GetTrigger("TakeCover"));
    EXPECT_FALSE(move->anim->GetTrigger("Idle"));
    EXPECT_TRUE(fired.empty());
}

TEST_F(CharacterMovementTest, ANewCoverWalkReplacesTheOneUnderWay) {
    Note(move->OnReached, "reached");
    move->MoveToNextCover(&Place("far", {10, 0, 0}));
    StepSeconds(0.5);
    // Leads the opposite way while the first walk is still going. An arrival check left over from
    // that walk could add a second entry to fired.
    move->MoveToNextCover(&Place("near", {-3, 0, 0}));
    StepSeconds(6);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_LT(Vector3::Distance(Position(), {-3, 0, 0}), 0.6f);
}

// The agent reads as arrived where it stands once it has no path: the walk must not take that for arrival.
TEST_F(CharacterMovementTest, ACoverWalkWithNoWayThereNeverArrives) {
    Note(move->OnReached, "reached");
    // A completed walk comes first, so isReached is true beforehand and the false at the end shows
    // that a later call cleared it.
    move->MoveToNextCover(&Place("near", {3, 0, 0}));
    StepSeconds(3);
    ASSERT_EQ(fired.size(), 1u);
    ASSERT_TRUE(move->isReached);

    move->MoveToNextCover(&Place("far", {-10, 0, 0}));
    StepSeconds(0.5);
    // The ground spans x from -15 to 15, so a point at x = 40 has no mesh under it and no path.
    GameObject& offTheMesh = Place("offTheMesh", {40, 0, 0});
    move->MoveToNextCover(&offTheMesh);
    StepSeconds(4);
    EXPECT_EQ(fired.size(), 1u) << "neither the walk under way nor the new one arrives";
    EXPECT_FALSE(move->isReached);
    EXPECT_EQ(move->refObj, &offTheMesh);
    EXPECT_EQ(LogLines(),
              (std::vector<std::string>{"Error: CharacterMovement: soldier finds no way to offTheMesh"}));
}

TEST_F(CharacterMovementTest, TheTurnsReachTheirAnglesInTheirOwnTimes) {
    struct Case {
        const char* label;
        void (CharacterMovement::*turn)();
        double seconds;
    };
    for (const Case c : {Case{"OpenCargoBack", &CharacterMovement::OpenCargoBack, 0.5},
                         Case{"RotatePlayer", &CharacterMovement::RotatePlayer, 2}}) {
        SCOPED_TRACE(c.label);
        // Both cases turn the same soldier; without the reset the second would start from the 80
        // degrees the first one left.
        Soldier().SetLocalEulerAngles({});
        move->rotationVector = {0, 80, 0};
        (move.Get()->*c.turn)();
        StepSeconds(c.seconds / 2);
        EXPECT_NEAR(Soldier().LocalEulerAngles().y, 40, 2) << "linear";
        StepSeconds(c.seconds / 2 + 0.05);
        EXPECT_NEAR(Soldier().LocalEulerAngles().y, 80, 0.01f);
    }
}

TEST_F(CharacterMovementTest, AWalkWithoutItsCoverAgentOrTargetIsLoggedAndGoesNowhere) {
    move->MoveToNextCover(nullptr);
    // The agent stays null for the remaining calls, yet MoveToTarget and MoveLeftToRight report
    // the target alone. Four failing calls give four log lines, in call order.
    move->navAgent = nullptr;
    move->MoveToNextCover(&Place("cover", {3, 0, 0}));
    move->target = nullptr;
    move->MoveToTarget();
    move->MoveLeftToRight();
    StepSeconds(3);
    EXPECT_EQ(Position(), Vector3{});
    EXPECT_FALSE(move->isReached);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{
                              "Error: CharacterMovement: soldier was given no cover",
                              "Error: CharacterMovement: soldier has no navigation agent",
                              "Error: CharacterMovement: soldier has no target to move to",
                              "Error: CharacterMovement: soldier has no target to move to",
                          }));
}

TEST_F(CharacterMovementTest, EnableRigidBodyDelayDropsTheTargetWithTheGlassAndTheBullet) {
    auto* part = Place("torso", {0, 1, 0}).Add<Rigidbody>();
    part->isKinematic = true;
    move->allRigidBody = {part};
    move->sniperBullet = &Place("sniperBullet", {0, 1, -1});
    move->sniperBullet->SetActive(false);
    // One second long, so it is still playing when checked about 0.05 s after the delay has run
    // out.
    const AudioClip glass{"glass", 1};
    move->glassBrake = Place("glass", {}).Add<AudioSource>();
    move->glassBrake->clip = &glass;
    move->npc = move->anim;

    move->EnableRigidBodyDelay(1);
    StepSeconds(0.95);
    EXPECT_TRUE(part->isKinematic);
    StepSeconds(0.1);
    EXPECT_FALSE(part->isKinematic);
    EXPECT_TRUE(move->sniperBullet->IsActiveSelf());
    EXPECT_TRUE(move->glassBrake->IsPlaying());
    EXPECT_EQ(move->anim->StateName(), "FrontDeath");
}

TEST_F(CharacterMovementTest, LookAtTargetTurnsLevelTowardsItInAQuarterSecond) {
    // The target is 3 m up, but the expected direction is (0.71, 0, 0.71): the height must not
    // tilt the soldier.
    move->target = &Place("high", {5, 3, 5});
    move->LookAtTarget();
    StepSeconds(0.3);
    ExpectNear(Soldier().Forward(), Vector3{1, 0, 1}.Normalized());
}

TEST_F(CharacterMovementTest, TheAnimatorActionsAreSkippedWithoutAnAnimator) {
    move->SetAnimationBoolTrue("Crouch");
    EXPECT_TRUE(move->anim->GetBool("Crouch"));
    move->anim = nullptr;
    move->SetAnimationBoolTrue("Crouch");
    // Both moves head for the same target, so they agree on (4, 0, 0). The log stays empty because
    // a missing animator, unlike a missing target, is no error.
    move->MoveAndRotate();
    move->MoveToTargetLocalSpace("Salute");
    StepSeconds(2.5);
    ExpectNear(Position(), {4, 0, 0});
    EXPECT_TRUE(LogLines().empty());
}

}  // namespace
}  // namespace drillmoor
