// Level 49, sports day: the race, the podium, the lap of honour and the crowd.

#include <string>
#include <vector>

#include "core/animation_event.h"
#include "core/camera_manager.h"
#include "core/delay_event.h"
#include "core/npc_reactions.h"
#include "scenes/core_level_kit.h"
#include "scenes/core_levels.h"
#include "scenes/level_frame.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

// The key under which the controller is registered; Finish asks for it by the short name
// "Champion".
constexpr const char* kChampion = "Animator/Champion";
// The timeline's delays add up, each counting from the entry before. The finish comes at 6 s, the
// lap at 6 + 2 = 8 s, the walk to the stands at 8 + 4.2 = 12.2 s and the prompt at 12.2 + 2.1 =
// 14.3 s.
constexpr float kRace = 6;
constexpr float kPodiumToLap = 2;
constexpr float kLap = 4;
constexpr float kToTheStands = 2;
constexpr float kStrideLength = 1.5f;
constexpr float kRivalStride = 1;
constexpr float kRivalPace = 0.5f;
// Serves both as the race camera's starting place and as its follow offset. The recruit starts at
// the origin, so the two agree and the camera has no distance to make up at the start.
constexpr Vector3 kCameraBehind{0, 3, -6};

const AnimatorController kRacer{
    .name = "Racer",
    .states = {{.name = "Idle", .length = 2, .loop = true}, {.name = "Run", .length = 0.6f, .loop = true}},
    .transitions = {{.from = "Idle", .to = "Run", .when = AnimatorCondition::Trigger("Success")}}};

// Has no transitions, so no trigger moves it between states; Walking and Bow have to be played by
// name. The ceremony's animationName must match "Bow" here.
AnimatorController ChampionController() {
    return {.name = "Champion",
            .states = {{.name = "Idle", .length = 2, .loop = true},
                       {.name = "Walking", .length = 1, .loop = true},
                       {.name = "Bow", .length = 1.5f}}};
}

// The crowd cheers, boos, waves; a boo comes in three kinds.
const AnimatorController kCrowd{.name = "Crowd",
                                .states = {{.name = "Idle", .length = 2, .loop = true},
                                           {.name = "Cheer", .length = 1.5f},
                                           {.name = "Boo", .length = 1.5f},
                                           {.name = "Wave", .length = 2}},
                                .transitions = {{.to = "Cheer", .when = AnimatorCondition::Trigger("Cheer")},
                                                {.to = "Boo", .when = AnimatorCondition::Trigger("Boo")},
                                                {.to = "Wave", .when = AnimatorCondition::Trigger("Wave")}}};

const AudioClip kWhistle{"Whistle", 0.8f};
const AudioClip kBoos{"CrowdBoos", 1.5f};

// Racers are created switched off and stay so until Start enables both together. They run along z,
// the axis on which the finish line lies. The controller is passed by address and shared by both
// racers, so it has to stay at namespace scope.
AnimationEvent& Racer(const std::string& name, Vector3 at) {
    auto* animator = Prop(name, at).Add<Animator>();
    animator->SetController(&kRacer);
    auto* racer = animator->Owner().Add<AnimationEvent>();
    racer->diraction = AnimationEvent::Diraction::z;
    racer->SetEnabled(false);
    return *racer;
}

// The recruit runs a stride for every tap; the rival runs by himself and tires half way.
AnimationEvent& RecruitRunner() {
    AnimationEvent& runner = Racer("recruitRunner", {0, 0, 0});
    runner.movePlayerOnTap = true;
    runner.movementDistance = kStrideLength;
    runner.endJumpPosition = &Prop("podiumTop", {0, 1, 20}).GetTransform();
    // Half a turn, so that the landing faces back down the track.
    runner.endJumpPosition->SetEulerAngles({0, 180, 0});
    runner.jumpTime = 1;
    // Called a speed but given the lap's length in seconds. LapAndBow waits kLap + 0.2 for the lap
    // to end, so both must keep using the same constant.
    runner.playerPathFollowSpeed = kLap;
    return runner;
}

// Sets a jump time but no place to land: Finish supplies the second step just before it asks for
// the jump.
AnimationEvent& RivalRunner() {
    AnimationEvent& rival = Racer("rivalRunner", {2, 0, 0});
    rival.npcMove = true;
    rival.movementDistance = kRivalStride;
    rival.duration = kRivalPace;
    rival.reduceNpcMovement = true;
    // The slowing starts after 2 s and takes 1 s, so it is complete at 3 s, half of the 6 s race.
    rival.delayInReducseMovement = 2;
    rival.reducseTime = 1;
    rival.Owner().Get<Animator>()->SetFloat("AnimationMultiplier", 1);
    rival.jumpTime = 1;
    return rival;
}

// Seats run along x, one unit apart, from the stand's own position: six seats from x = -9 reach x
// = -4. Only the boo is given a clip here. Spectators are children of the stand and are listed in
// seat order.
NPCReactions& Stands(const std::string& name, Vector3 at, int seats) {
    auto* stands = Prop(name, at).Add<NPCReactions>();
    stands->positiveAnimationTrigger = "Cheer";
    stands->negativeAnimationTrigger = "Boo";
    stands->negativeAudioClip = &kBoos;
    stands->audioSource = stands->Owner().Add<AudioSource>();
    for (int seat = 0; seat < seats; ++seat) {
        auto* spectator =
            Prop(name + std::to_string(seat), at + Vector3{static_cast<float>(seat), 0, 0}, &stands->Owner())
                .Add<Animator>();
        spectator->SetController(&kCrowd);
        stands->NpcAnimators.push_back(spectator);
    }
    return *stands;
}

BezierPath& LapOfHonour() {
    auto* lap = Prop("lapOfHonour", {0, 0, 0}).Add<BezierPath>();
    // The curve starts at the podium's top, (0, 1, 20), so the champion leaves from where the jump
    // landed. It ends at (-6, 0, 4), from where the walk to standsFront at (-6, 0, 8) is a
    // straight line along z.
    lap->SetPoints({{0, 1, 20}, {8, 0, 24}, {10, 0, 6}, {-6, 0, 4}});
    return *lap;
}

// Holds references only, so copying a Day copies no scene objects. The events capture it by value
// because the Day itself is a local of the build function and is gone when they run. Its
// initialiser is positional: a new field must be added at the same place in both.
struct Day {
    UIManager& hud;
    AnimationEvent& runner;
    AnimationEvent& rival;
    AnimationEvent& ceremony;
    NPCReactions& stands;
    NPCReactions& rivalSupporters;
    VirtualCamera& raceCam;
    BezierPath& lap;
    AudioSource& whistle;
};

// The start: both run, the camera follows the recruit, the stands react each their own way, and the
// whistle for the last lap of the clock goes a little later.
void Start(std::vector<DelayEvent>& timeline, const Day& day) {
    DelayEvent& go = timeline.emplace_back(After(0));
    go.DelayEvents.Add(&day.runner, [day] {
        day.runner.SetEnabled(true);
        day.rival.SetEnabled(true);
        day.runner.AssignFollowPlayer(day.runner.GetTransform());
        day.stands.PlayRandomeReaction();
        day.stands.PlayDelayAudioClip(day.whistle);
        day.hud.ShowTutorial(true, "Tap to run!");
    });
}

// The finish: the recruit jumps onto the podium's top, turning to the crowd, and becomes the champion; the
// rival follows onto the second step; the stands wave and the rival's supporters boo.
void Finish(std::vector<DelayEvent>& timeline, const Day& day, Transform& secondStep) {
    // The race ends by the clock: this entry fires 6 s after the start however far the taps have
    // carried the recruit, and nothing here checks the finish line.
    DelayEvent& finish = timeline.emplace_back(After(kRace));
    // Order matters. The recruit is switched off and the rival stopped before either jump, so
    // running does not compete with the leap. The rival's landing place has to be set before
    // JumpDelay, as he was built without one.
    finish.DelayEvents.Add(&day.runner, [day, &secondStep] {
        day.runner.SetEnabled(false);
        day.rival.StopMovement();
        day.runner.JumpWithAnimation();
        day.runner.ChangeAnimator("Champion");
        day.rival.SetJumpPosition(secondStep);
        day.rival.JumpDelay(1);
        day.stands.PlayCoustomeAniamtion("Wave");
        day.rivalSupporters.DelayNegativeReaction(1);
        day.hud.ShowTutorial(true, "Winner!");
    });
}

// The lap of honour with the camera behind; then the camera stays and the champion walks to the stands.
void LapAndBow(std::vector<DelayEvent>& timeline, const Day& day) {
    // Each reference from emplace_back is used up before the next call, since growing the vector
    // may move its entries and leave the old reference dangling.
    DelayEvent& lap = timeline.emplace_back(After(kPodiumToLap));
    lap.DelayEvents.Add(&day.runner, [day] { day.runner.FollowPathAndMove(&day.lap); });
    DelayEvent& bow = timeline.emplace_back(After(kLap + 0.2f));
    bow.DelayEvents.Add(&day.ceremony, [day] {
        // The camera is released first; otherwise it would ride along on the walk to the stands.
        day.ceremony.RemoveRigFollowTransform(day.raceCam);
        day.ceremony.MovePlayerAndPlayAnimation();
    });
    // Waits 0.1 s longer than the ceremony's playerDelay, so the prompt does not appear before the
    // walk is over.
    DelayEvent& done = timeline.emplace_back(After(kToTheStands + 0.1f));
    done.DelayEvents.Add(&day.hud, [&hud = day.hud] { OfferConfirm(hud, "Take a bow and tap DONE"); });
}

}  // namespace

// Must run before the finish, where ChangeAnimator needs the champion's controller.
void AddSportsDayResources(BuildList& builds) {
    builds.AddResource(kChampion, ChampionController());
}

void BuildSportsDayLevel() {
    const LevelFrame level = BuildLevelFrame({.progressSteps = 1, .cameras = {{{0, 3, -6}, {0, 1, 4}}}});
    Prop("racetrack", {0, 0, 10});
    Prop("finishLine", {0, 0, 15});
    AnimationEvent& runner = RecruitRunner();
    // The camera rig: the level's camera follows the live virtual camera, which rides behind the recruit.
    level.cameras.cineBrain = level.cameras.cameras.front()->Add<CameraBrain>();
    auto* raceCam = Prop("raceCam", kCameraBehind).Add<VirtualCamera>();
    // Only the offset and the target to look at are set here. The object to follow is named in
    // Start, through AssignFollowPlayer.
    raceCam->followOffset = kCameraBehind;
    raceCam->lookAt = &runner.GetTransform();
    // A second AnimationEvent, apart from the recruit's own: it moves the recruit through its
    // player field and hosts the level's timeline.
    auto* ceremony = Prop("ceremony", {0, 0, 0}).Add<AnimationEvent>();
    ceremony->player = &runner.Owner();
    ceremony->endPosition = &Prop("standsFront", {-6, 0, 8});
    ceremony->playerDelay = kToTheStands;
    ceremony->animationName = "Bow";
    auto* whistle = GameObject::Create("whistle")->Add<AudioSource>();
    whistle->clip = &kWhistle;
    const Day day{level.hud,
                  runner,
                  RivalRunner(),
                  *ceremony,
                  Stands("stands", {-9, 0, 8}, 6),
                  Stands("rivalSupporters", {9, 0, 8}, 3),
                  *raceCam,
                  LapOfHonour(),
                  *whistle};
    std::vector<DelayEvent> timeline;
    // Each call appends to the list, so the order of these three calls is the order of play.
    Start(timeline, day);
    Finish(timeline, day, Prop("podiumSecond", {2, 0.5f, 20}).GetTransform());
    LapAndBow(timeline, day);
    // The timeline is captured by value because the local vector dies when this function returns.
    // The routine runs on the ceremony, which stays enabled, whereas the recruit's component is
    // switched off at the finish.
    level.start.EndEvents.Add(ceremony,
                              [ceremony, timeline] { ceremony->StartRoutine(PlayDelayEvents(timeline)); });
    EndLevelWhenConfirmed(level);
}

}  // namespace drillmoor
