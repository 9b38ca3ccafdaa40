/*
 * Drives the scripted movements and reactions of a racer, its player character and a crowd, and
 * checks them at points in time. Build sets up the scene with the racer switched off, lets the
 * test change its fields, and then switches it on, so behaviour that starts by itself already sees
 * the test's values. Many tests check just before and just after a moment at which something is
 * due, because the methods start movements and delays that go on after the call returns. The crowd
 * tests add a sound source, clips and members, and feed in the decisions of an ID check to see who
 * cheers, who boos and what the player shows.
 */
#include "core/animation_event.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/camera_manager.h"
#include "core/game_manager.h"
#include "core/input_manager.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/bezier_path.h"
#include "platform/camera_rig.h"
#include "platform/material.h"
#include "platform/renderer.h"
#include "platform/runtime.h"
#include "platform/scenes.h"
#include "platform/typed_settings.h"
#include "tests/support/expect_near.h"
#include "tests/support/runtime_fixture.h"
#include "tests/support/seam_stand_ins.h"

namespace drillmoor {
namespace {

using engine::testing::ExpectNear;

// The clips live at namespace scope because the components hold pointers to them, and the tests
// compare those pointers.
const AudioClip kCheer{"cheer", 2};
const AudioClip kBoo{"boo", 2};
const AudioClip kRun{"run", 10};

// A racer at (10, 10, 10) with its own animator and sound, the scene's input hub, and a player character with
// an animator that takes any state.
class AnimationEventTest : public engine::testing::RuntimeTest {
  protected:
    void Build(const std::function<void(AnimationEvent&)>& tweak = {}) {
        StartScene([this, tweak] {
            GameObject::Create("InputManager")->Add<InputManager>();
            GameObject* racer = GameObject::Create("racer");
            racer->GetTransform().SetPosition({10, 10, 10});
            // Off while the components and fields are put in place. Otherwise the racer could
            // start to move or react before `tweak` has set it up.
            racer->SetActive(false);
            events = racer->Add<AnimationEvent>();
            racer->Add<Animator>();
            racer->Add<AudioSource>();
            GameObject* character = GameObject::Create("player");
            character->Add<Animator>();
            events->player = character;
            events->endPosition = GameObject::Create("endPosition");
            events->endPosition->GetTransform().SetPosition({0, 0, 4});
            // Comes after the animators, the player and the end position exist, so a test can
            // change or replace them here.
            if (tweak) tweak(*events);
            racer->SetActive(true);
        });
    }

    Vector3 Position() const { return events->GetTransform().Position(); }
    Animator& Own() const { return *events->Owner().Get<Animator>(); }
    Animator& PlayerAnimator() const { return *events->player->Get<Animator>(); }

    Ref<AnimationEvent> events;
};

// Distance and duration keep their defaults of 2.2 and 0.2 s, so a step along x goes from 10 to
// 12.2 and passes 11.1 at 0.1 s. The negative directions subtract the same distance.
TEST_F(AnimationEventTest, ARunnerStepMovesOneAxisByTheDistanceInItsDuration) {
    struct Case {
        AnimationEvent::Diraction dir;
        Vector3 end;
    };
    const Case cases[] = {
        {AnimationEvent::Diraction::x, {12.2f, 10, 10}},
        {AnimationEvent::Diraction::y, {10, 12.2f, 10}},
        {AnimationEvent::Diraction::z, {10, 10, 12.2f}},
        {AnimationEvent::Diraction::NegativeX, {7.8f, 10, 10}},
        {AnimationEvent::Diraction::NegativeZ, {10, 10, 7.8f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dir));
        // A new runtime for each direction, so that the racer starts at (10, 10, 10) again.
        runtime = std::make_unique<Runtime>();
        Build([&c](AnimationEvent& e) { e.diraction = c.dir; });
        events->MovePlayer();
        StepSeconds(0.1);
        ExpectNear(Position(), Vector3::Lerp({10, 10, 10}, c.end, 0.5f), 0.05f, "halfway, linear");
        // Ends at 0.22 s, a little past the duration, so the step has arrived whatever the frame
        // boundaries.
        StepSeconds(0.12);
        ExpectNear(Position(), c.end);
    }
}

TEST_F(AnimationEventTest, TapsStepTheRunnerOnlyWhileItIsActive) {
    Build([](AnimationEvent& e) {
        e.movePlayerOnTap = true;
        e.diraction = AnimationEvent::Diraction::NegativeZ;
    });
    Tap({540, 960});
    StepSeconds(0.3);
    EXPECT_NEAR(Position().z, 7.8f, 1e-3f);
    events->Owner().SetActive(false);
    // This tap is lost and not kept for later: after the racer is active again, z is still 7.8.
    // The next tap takes it to 5.6.
    Tap({540, 960});
    events->Owner().SetActive(true);
    StepSeconds(0.3);
    EXPECT_NEAR(Position().z, 7.8f, 1e-3f);
    Tap({540, 960});
    StepSeconds(0.3);
    EXPECT_NEAR(Position().z, 5.6f, 1e-3f);
}

// Steps of 1 in 0.5 s start by themselves. After 2.02 s four have run, from 10 to about 14, and a
// fifth is under way.
TEST_F(AnimationEventTest, AComputerRunRacerStepsEveryDurationUntilStopped) {
    Build([](AnimationEvent& e) {
        e.npcMove = true;
        e.duration = 0.5f;
        e.movementDistance = 1;
    });
    EXPECT_TRUE(Own().GetTrigger("Success"));
    // Each step starts from where the one before it has got to, a frame short of its end.
    StepSeconds(2.02);
    EXPECT_GT(Position().x, 13.8f);
    EXPECT_LT(Position().x, 14.1f) << "four steps, the fifth just begun";
    // Sets the distance to 0 but lets the running step finish near 15. A later MovePlayer then
    // moves by nothing, which is why the position can be compared exactly.
    events->StopMovement();
    StepSeconds(1);
    const float stopped = Position().x;
    EXPECT_NEAR(stopped, 15, 0.2f) << "the step under way ends";
    events->MovePlayer();
    StepSeconds(1);
    EXPECT_EQ(Position().x, stopped);
    EXPECT_EQ(events->movementDistance, 0);
}

// The slowdown begins after 1 s and lasts 2 s. At 1.5 s the distance lies between 2.2 and 1.1, and
// by 3.05 s both it and the animation speed, 1.6 to 0.8, have reached half.
TEST_F(AnimationEventTest, TheSlowdownHalvesTheStepAndTheAnimationSpeed) {
    Build([](AnimationEvent& e) {
        e.npcMove = true;
        e.reduceNpcMovement = true;
        e.delayInReducseMovement = 1;
        e.reducseTime = 2;
        e.Owner().Get<Animator>()->SetFloat("AnimationMultiplier", 1.6f);
    });
    StepSeconds(1.5);
    EXPECT_LT(events->movementDistance, 2.2f);
    EXPECT_GT(events->movementDistance, 1.1f);
    StepSeconds(1.55);
    EXPECT_FLOAT_EQ(events->movementDistance, 1.1f);
    EXPECT_FLOAT_EQ(Own().GetFloat("AnimationMultiplier"), 0.8f);
    events->CancelNpcMovement();
}

// The directions are numbered 0 to 4, with NegativeZ last. 5 and -1 lie just outside and leave the
// direction as it was.
TEST_F(AnimationEventTest, SetDiractionIgnoresValuesOutsideTheAxes) {
    Build();
    events->SetDiraction(4);
    EXPECT_EQ(events->diraction, AnimationEvent::Diraction::NegativeZ);
    events->SetDiraction(5);
    events->SetDiraction(-1);
    EXPECT_EQ(events->diraction, AnimationEvent::Diraction::NegativeZ);
}

// A jump lasts 2 s, so the check at 1 s finds the racer near the top of its arc, while the turn is
// long finished.
TEST_F(AnimationEventTest, JumpsLandOnTheJumpPositionInTheirTime) {
    Build([](AnimationEvent& e) {
        e.endJumpPosition = &GameObject::Create("landing")->GetTransform();
        e.endJumpPosition->SetPosition({14, 10, 10});
        e.endJumpPosition->SetEulerAngles({0, 90, 0});
    });
    events->JumpWithAnimation();
    StepSeconds(1);
    EXPECT_GT(Position().y, 11) << "in the air";
    EXPECT_NEAR(events->GetTransform().EulerAngles().y, 90, 0.01f) << "turned in 0.2 s";
    StepSeconds(1.05);
    ExpectNear(Position(), {14, 10, 10});

    // Sends the racer back to where it began, so the second jump has to use the new target. With a
    // delay of 1 it stands still at 0.95 s and has landed by 3.05 s.
    events->endJumpPosition->SetPosition({10, 10, 10});
    events->JumpDelay(1);
    StepSeconds(0.95);
    ExpectNear(Position(), {14, 10, 10});
    StepSeconds(2.1);
    ExpectNear(Position(), {10, 10, 10});
}

TEST_F(AnimationEventTest, WalksTakeThePlayerToTheEndPositionAndPlayTheirStates) {
    Build([](AnimationEvent& e) {
        // The length of the walk in seconds: from the origin to z 4 in 2 s, so z is 2 after one
        // second. The named state follows on arrival.
        e.playerDelay = 2;
        e.animationName = "Salute";
    });
    events->MovePlayerAndPlayAnimation();
    EXPECT_EQ(PlayerAnimator().StateName(), "Walking");
    StepSeconds(1);
    ExpectNear(events->player->GetTransform().Position(), {0, 0, 2}, 0.05f, "linear");
    StepSeconds(1.05);
    EXPECT_EQ(PlayerAnimator().StateName(), "Salute");

    // Without a target the walk logs an error and does not start. The comparison covers the whole
    // log, so the walk before it must have logged nothing.
    events->endPosition = nullptr;
    events->MovePlayerPosition();
    EXPECT_EQ(LogLines(), (std::vector<std::string>{
                              "Error: AnimationEvent: racer has no player or no end position to walk to"}));
}

TEST_F(AnimationEventTest, RotatePlayerTurnsThePlayerAfterASecondUnlessToldNotToWait) {
    Build();
    Transform& facing = GameObject::Create("facing")->GetTransform();
    facing.SetEulerAngles({0, 90, 0});
    Transform& player = events->player->GetTransform();
    events->RotatePlayer(facing);
    StepSeconds(0.95);
    EXPECT_NEAR(player.EulerAngles().y, 0, 1e-3f);
    StepSeconds(0.3);
    EXPECT_NEAR(player.EulerAngles().y, 90, 0.01f);

    facing.SetEulerAngles({0, 180, 0});
    events->RotatePlayerWithoutDelay(facing);
    StepSeconds(0.25);
    EXPECT_NEAR(player.EulerAngles().y, 180, 0.01f);
}

TEST_F(AnimationEventTest, APathRunTakesItsSecondsAndPlaysTheRunSoundOnTournamentLevels) {
    Build([](AnimationEvent& e) {
        e.isTournamentLevel = true;
        e.runAudioClip = &kRun;
        // Used as seconds for the whole path and not as units per second: the path is 6 long and
        // the racer is at z 3 after 1 s, where a speed of 2 would give z 2.
        e.playerPathFollowSpeed = 2;
    });
    auto* path = GameObject::Create("track")->Add<BezierPath>();
    // Evenly spaced points on a straight line make the curve advance evenly, z = 6t, so half the
    // time is half the way.
    path->SetPoints({{0, 0, 0}, {0, 0, 2}, {0, 0, 4}, {0, 0, 6}});
    // The racer runs on the path itself and not at an offset from its own place: it started at
    // (10, 10, 10), yet x and y are 0 halfway through.
    events->FollowPathAndMove(path);
    AudioSource& sound = *events->Owner().Get<AudioSource>();
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_EQ(sound.clip, &kRun);
    StepSeconds(1);
    ExpectNear(Position(), {0, 0, 3}, 0.1f);
    StepSeconds(2);
    ExpectNear(Position(), {0, 0, 6});
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_LT(Vector3::Distance(events->GetTransform().Forward(), {0, 0, 1}), 0.2f)
        << "turning towards the path";

    events->FollowPathAndMove(nullptr);
    EXPECT_EQ(LogLines(),
              (std::vector<std::string>{"Error: AnimationEvent: racer was given no path to run"}));
}

// The name is looked up under "Animator/" in the resources. An unknown name clears the controller,
// so the one set before does not stay.
TEST_F(AnimationEventTest, ChangeAnimatorTakesTheControllerOfThatNameOrNone) {
    BuildList builds;
    builds.AddResource("Animator/Cheer", AnimatorController{.name = "Cheer", .states = {{.name = "Clap"}}});
    builds.AddScene("Test", [this] {
        events = GameObject::Create("racer")->Add<AnimationEvent>();
        events->Owner().Add<Animator>();
    });
    StartBuilds(std::move(builds));
    events->ChangeAnimator("Cheer");
    EXPECT_EQ(Own().ControllerName(), "Cheer");
    events->ChangeAnimator("Missing");
    EXPECT_EQ(Own().Controller(), nullptr);
}

// The call gets the male source alone. The female one is its child and is reached from there when
// IsMale is false, and the male source then stays silent.
TEST_F(AnimationEventTest, PlayAudioPlaysTheRecruitsVoice) {
    for (const bool male : {true, false}) {
        SCOPED_TRACE(male ? "male" : "female");
        runtime = std::make_unique<Runtime>();
        Build();
        TypedSettings::SetBool("IsMale", male);
        const AudioClip voice{"voice", 1};
        auto* maleVoice = GameObject::Create("voice")->Add<AudioSource>();
        auto* femaleVoice = GameObject::Create("femaleVoice", &maleVoice->Owner())->Add<AudioSource>();
        maleVoice->clip = femaleVoice->clip = &voice;
        events->PlayAudio(*maleVoice);
        EXPECT_EQ(maleVoice->IsPlaying(), male);
        EXPECT_EQ(femaleVoice->IsPlaying(), !male);
    }
}

// Both strands start with one shared material. Each gets its own copy before the colour changes,
// so the shared one stays red for other objects that use it.
TEST_F(AnimationEventTest, AShotWireTurnsGreenStrandByStrandOnItsOwnMaterials) {
    Build();
    auto shared = std::make_shared<Material>("wire");
    shared->SetColour("_BaseColor", Color(1, 0, 0, 1));
    GameObject* wire = GameObject::Create("wire");
    std::vector<MeshRenderer*> strands;
    for (int k = 0; k < 2; ++k) {
        strands.push_back(GameObject::Create("strand", wire)->Add<MeshRenderer>());
        strands.back()->SetMaterial(shared);
    }
    events->ChangeWireColorAfterShoot(*wire);
    for (MeshRenderer* strand : strands)
        EXPECT_EQ(strand->materials[0]->GetColour("_BaseColor"), Color(0, 1, 0, 1));
    EXPECT_EQ(shared->GetColour("_BaseColor"), Color(1, 0, 0, 1));
}

TEST_F(AnimationEventTest, TheCameraFollowGoesToTheLiveVirtualCamera) {
    Build();
    auto* cameras = GameObject::Create("cameraManager")->Add<CameraManager>();
    GameObject::Create("GameManager")->Add<GameManager>()->cameraManager = cameras;
    // The camera manager has no brain yet, so there is no live camera to find and an error is
    // logged.
    events->AssignFollowPlayer(events->player->GetTransform());
    EXPECT_TRUE(std::find(LogLines().begin(), LogLines().end(),
                          "Error: AnimationEvent: no live virtual camera to follow player") !=
                LogLines().end());

    cameras->cineBrain = GameObject::Create("mainCamera")->Add<CameraBrain>();
    auto* live = GameObject::Create("rigCamera")->Add<VirtualCamera>();
    // Given a value first, so that the checks at the end can see RemoveRigFollowTransform clear
    // the look-at target along with the follow target.
    live->lookAt = &events->GetTransform();
    events->AssignFollowPlayer(events->player->GetTransform());
    EXPECT_EQ(live->follow, &events->player->GetTransform());
    events->RemoveRigFollowTransform(*live);
    EXPECT_EQ(live->follow, nullptr);
    EXPECT_EQ(live->lookAt, nullptr);
}

// --- Crowd

class CrowdTest : public AnimationEventTest {
  protected:
    // Makes a crowd of three with both clips set. Without sound, the audio source stays null and
    // the rest is the same.
    void BuildCrowd(bool withSound = true) {
        Build([withSound](AnimationEvent& e) {
            if (withSound) e.crowdAudioSouce = GameObject::Create("crowdAudioSouce")->Add<AudioSource>();
            e.happyClipSound = &kCheer;
            e.sadClipSound = &kBoo;
            for (int k = 0; k < 3; ++k)
                e.animationEventList.push_back(
                    GameObject::Create("crowd" + std::to_string(k))->Add<Animator>());
        });
    }
    // What the crowd source plays: "cheer", "boo" or "".
    std::string CrowdSound() const {
        // The empty string stands both for a missing source and for one that is not playing, so a
        // caller cannot tell the two apart.
        const AudioSource* source = events->crowdAudioSouce.Get();
        return source && source->IsPlaying() ? source->clip->name : "";
    }
};

// The call picks the clip at once, but the sound and the triggers wait for the delay, so at 0.95 s
// there is still silence.
TEST_F(CrowdTest, TheCrowdCheersOrBoosTogetherAfterTheDelay) {
    BuildCrowd();
    events->PlayCrowdSadAnimation(1);
    EXPECT_EQ(events->crowdAudioSouce->clip, &kBoo) << "the clip is set at the call";
    StepSeconds(0.95);
    EXPECT_EQ(CrowdSound(), "");
    StepSeconds(0.1);
    EXPECT_EQ(CrowdSound(), "boo");
    for (const Ref<Animator>& member : events->animationEventList) {
        EXPECT_TRUE(member->GetTrigger("Sad"));
        EXPECT_FALSE(member->GetTrigger("Happy"));
    }
}

// Source and clip are both there, so it is the empty list that keeps the sound off.
TEST_F(CrowdTest, AnEmptyCrowdPlaysNoSound) {
    BuildCrowd();
    events->animationEventList.clear();
    events->PlayCrowdHappyAnimation(0);
    StepSeconds(0.5);
    EXPECT_EQ(CrowdSound(), "");
}

// One decision of the gate, the person's flags, and the reaction expected from them.
struct Decision {
    const char* label;
    bool accepted;
    bool specificChoice;
    bool reverseOrder;
    bool shortPlayer;
    const char* sound;
    // The one bool set on the player, its value, and the one integer set to 0.
    const char* boolName;
    bool boolValue;
    const char* intName;
    // The game's sad flag, when it is not simply the opposite of the decision.
    std::optional<bool> sad = std::nullopt;
};

// A specific choice silences the crowd and wins when both flags are set. Being short swaps the
// mood there and has no effect in reverse order. Reverse order turns an acceptance into a boo with
// SadBool true, although the sad flag is false. In a plain rejection SadBool takes the value of
// the sad flag, so it becomes false when that flag is unset.
TEST_F(CrowdTest, TheReactionFollowsTheLastDecisionAndThePersonsFlags) {
    const Decision decisions[] = {
        {"accepted, specific choice", true, true, false, false, "", "HappyBool", true, "Happy"},
        {"accepted, specific choice, short", true, true, false, true, "", "SadBool", false, "Sad"},
        {"accepted, reverse order", true, false, true, false, "boo", "SadBool", true, "Sad"},
        {"accepted, reverse order, short", true, false, true, true, "boo", "SadBool", true, "Sad"},
        {"accepted", true, false, false, false, "cheer", "HappyBool", true, "Happy"},
        {"rejected, specific choice", false, true, false, false, "", "SadBool", true, "Sad"},
        {"rejected, specific choice, short", false, true, false, true, "", "HappyBool", true, "Happy"},
        {"rejected, reverse order", false, false, true, false, "cheer", "HappyBool", true, "Happy"},
        {"rejected", false, false, false, true, "boo", "SadBool", true, "Sad"},
        {"rejected, sad flag unset", false, false, false, false, "boo", "SadBool", false, "Sad", false},
        {"both flags: the specific choice counts", false, true, true, false, "", "SadBool", true, "Sad"},
    };
    for (const Decision& d : decisions) {
        SCOPED_TRACE(d.label);
        runtime = std::make_unique<Runtime>();
        Build([&d](AnimationEvent& e) {
            e.crowdAudioSouce = GameObject::Create("crowdAudioSouce")->Add<AudioSource>();
            e.happyClipSound = &kCheer;
            e.sadClipSound = &kBoo;
            // Makes the reaction start by itself 3 s after the scene does; the test never calls
            // it.
            e.usingInChoiceLevel = true;
            e.isShortPlayer = d.shortPlayer;
            auto* gate = GameObject::Create("IdCheckManager")->Add<StandInIdCheck>();
            // A row without its own sad value gets the opposite of its decision.
            gate->decision = IdCheckDecisions::Decision{.accepted = d.accepted,
                                                        .sad = d.sad.value_or(!d.accepted),
                                                        .haveSpecificChoice = d.specificChoice,
                                                        .reverseOrder = d.reverseOrder};
            e.idCheckManager = gate;
        });
        Animator& player = PlayerAnimator();
        // Starts both integers at 5, so that the 0 written to one is visible and the other can be
        // seen to stay untouched.
        for (const char* name : {"Happy", "Sad"}) player.SetInt(name, 5);
        // The bool that the reaction writes starts opposite to the value it gets, the other one unset.
        player.SetBool(d.boolName, !d.boolValue);
        StepSeconds(2.95);
        EXPECT_EQ(player.GetBool(d.boolName), !d.boolValue) << "not before 3 s";
        StepSeconds(0.1);
        EXPECT_EQ(CrowdSound(), d.sound);
        EXPECT_EQ(player.GetBool(d.boolName), d.boolValue);
        const std::string otherBool = std::string(d.boolName) == "HappyBool" ? "SadBool" : "HappyBool";
        EXPECT_FALSE(player.GetBool(otherBool));
        EXPECT_EQ(player.GetInt(d.intName), 0);
        EXPECT_EQ(player.GetInt(std::string(d.intName) == "Happy" ? "Sad" : "Happy"), 5);
    }
}

// First the source is missing, then the clip. Each alone is enough to keep the crowd quiet, and
// the player's animator is still set.
TEST_F(CrowdTest, WithoutEveryCrowdReferenceTheReactionIsSilentButStillShows) {
    BuildCrowd(false);
    auto* gate = GameObject::Create("IdCheckManager")->Add<StandInIdCheck>();
    gate->decision = IdCheckDecisions::Decision{.accepted = false, .sad = true};
    events->idCheckManager = gate;
    // Called directly, it reacts at once, without the 3 s wait of a choice level.
    events->ReactToIdCheck();
    EXPECT_TRUE(PlayerAnimator().GetBool("SadBool"));

    events->crowdAudioSouce = GameObject::Create("crowdAudioSouce")->Add<AudioSource>();
    events->sadClipSound = nullptr;
    events->ReactToIdCheck();
    EXPECT_FALSE(events->crowdAudioSouce->IsPlaying());
}

TEST_F(CrowdTest, NoReactionWhileTheGateHasNoDecision) {
    BuildCrowd();
    auto* gate = GameObject::Create("IdCheckManager")->Add<StandInIdCheck>();
    // The gate is assigned but its decision is left unset. That is a normal state, so nothing is
    // shown, played or logged.
    events->idCheckManager = gate;
    events->ReactToIdCheck();
    EXPECT_FALSE(PlayerAnimator().GetBool("HappyBool"));
    EXPECT_FALSE(PlayerAnimator().GetBool("SadBool"));
    EXPECT_EQ(CrowdSound(), "");
    EXPECT_TRUE(LogLines().empty());
}

}  // namespace
}  // namespace drillmoor
