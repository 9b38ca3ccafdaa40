/*
 * Builds two levels driven by fast tapping, a race over obstacles and a tug of war. Each starts
 * from the common level frame with a briefing stage and a drill stage, then wires a QuickTap,
 * AnimationEvent movers and the HUD together through callbacks that run later, during play. In the
 * race, triggers along the z axis report runners to the shared tapper and the finish line ends the
 * level. In the tug of war, a timed sequence closes the bout and a third stage reads the rope's
 * position to name the winner.
 */
#include <array>
#include <string>
#include <vector>

#include "core/animation_event.h"
#include "minigames/collider_event.h"
#include "minigames/distance_calculation.h"
#include "minigames/npc_obstacle_core.h"
#include "minigames/quick_tap.h"
#include "scenes/minigame_kit.h"
#include "scenes/minigame_levels.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

// "Success" sets him running; "Idle" true brings him back to rest.
const AnimatorController kRunner{
    .name = "Runner",
    .states = {{.name = "Idle", .length = 1, .loop = true},
               {.name = "Run", .length = 0.6f, .loop = true},
               {.name = "Success", .length = 2},
               {.name = "Fail", .length = 2}},
    .transitions = {{.from = "Idle", .to = "Run", .when = AnimatorCondition::Trigger("Success")},
                    {.from = "Run", .to = "Idle", .when = AnimatorCondition::BoolIs("Idle", true)}}};

// There are no transitions, so no state follows another by itself: code has to choose each one.
// Falling does not loop, unlike the other three.
const AnimatorController kTugTeam{.name = "TugTeam",
                                  .states = {{.name = "Idle", .length = 1, .loop = true},
                                             {.name = "Pulling", .length = 0.8f, .loop = true},
                                             {.name = "GettingPulled", .length = 0.8f, .loop = true},
                                             {.name = "Falling", .length = 1.5f}}};

const AnimatorController kProgressBar{.name = "ProgressBar",
                                      .states = {{.name = "Moving", .length = 1, .loop = true}}};

constexpr CameraPose kTrackView{{5, 3, -3}, {0, 0.5f, 7}};
constexpr CameraPose kRopeView{{0, 2.5f, -6}, {0, 0.8f, 0}};
constexpr float kCourseEnd = 15;
// Kept in ascending order and inside the course: with its end at 15, these cut it into three legs
// of five units. The calls and the progress legs in BuildObstacleRace are matched to them by
// index.
constexpr std::array<float, 2> kObstacles{5, 10};

// A runner on his lane: the animator and the mover on one object, which a trigger feels through its body.
AnimationEvent& Runner(const std::string& name, float lane, const char* tag, GameObject& stage) {
    Animator& runner = Animated(name, {lane, 0, 0}, kRunner, &stage);
    GameObject& body = runner.Owner();
    body.tag = tag;
    body.Add<BoxCollider>()->size = {0.6f, 1.8f, 0.6f};
    // Kinematic, so the mover alone sets the position and neither gravity nor a bump between
    // runners shifts it.
    body.Add<Rigidbody>()->isKinematic = true;
    auto* mover = body.Add<AnimationEvent>();
    mover->diraction = AnimationEvent::Diraction::z;
    // One unit a step, so the course of 15 takes fifteen steps.
    mover->movementDistance = 1;
    return *mover;
}

ColliderEvent& CourseTrigger(const std::string& name, float z, QuickTap& taps, GameObject& stage) {
    GameObject& line = Prop(name, {0, 1, z}, &stage);
    auto* box = line.Add<BoxCollider>();
    // A trigger reports the runners without blocking them.
    box->isTrigger = true;
    box->size = {6, 2, 0.4f};
    auto* trigger = line.Add<ColliderEvent>();
    trigger->quickTap = &taps;
    return *trigger;
}

// A leg of the course for the progress bar: its ends on a tapper of its own, never switched on.
QuickTap& Leg(const std::string& name, float from, float to, GameObject& stage) {
    GameObject& leg = Prop(name, {0, 0, from}, &stage);
    auto* points = leg.Add<QuickTap>();
    points->SetEnabled(false);
    points->startPoint = &Prop(name + "Start", {0, 0, from}, &leg).GetTransform();
    points->endPoint = &Prop(name + "End", {0, 0, to}, &leg).GetTransform();
    return *points;
}

// Shows the text when the drill stage, index 1 after the briefing, begins its sequence. The text
// is captured by value because the callback outlives this call.
void Prompt(const LevelFrame& level, const DrillStages& drill, const std::string& text) {
    UIManager& hud = level.hud;
    LevelManager::StageInformation& stage = drill.stages.stagesRef[1];
    // Leaves exactly one entry, so calling this after a longer sequence has been set up would drop
    // the later entries.
    stage.DelaySequenceEvents.resize(1);
    stage.DelaySequenceEvents[0].DelayEvents.Add(&hud, [&hud, text] { hud.ShowTutorial(true, text); });
}

}  // namespace

void BuildObstacleRace() {
    const LevelFrame level = BuildLevelFrame({.progressSteps = 1, .cameras = {kTrackView}});
    UIManager& hud = level.hud;
    const DrillStages drill = BriefingThenDrill(level, "raceStage");
    Prop("startLine", {0, 0, 0}, drill.stages.stagesRef[0].stageRef.Get());
    GameObject& stage = drill.drill;

    AnimationEvent& player = Runner("playerRunner", 0, "Player", stage);
    player.movePlayerOnTap = true;
    player.duration = 0.12f;
    auto* taps = Prop("quickTap", {}, &stage).Add<QuickTap>();
    taps->characterAnimator = player.Owner().Get<Animator>();
    taps->startPoint = &Prop("courseStart", {0, 0, 0}, &stage).GetTransform();
    taps->endPoint = &Prop("courseEnd", {0, 0, kCourseEnd}, &stage).GetTransform();
    taps->fillImage = hud.progressBarFillImage;
    // Taken from kObstacles, here and for the rivals, so that the totals follow the list when it
    // changes.
    taps->totalObstacleCore = static_cast<int>(kObstacles.size());
    // Two rivals at their own steady pace, the left one the quicker.
    for (int i = 0; i < 2; ++i) {
        AnimationEvent& rival =
            Runner("rivalRunner" + std::to_string(i), i == 0 ? -1.5f : 1.5f, "NPC", stage);
        rival.npcMove = true;
        // Counting the steps alone, fifteen units come to 9 s at 0.6 and 12 s at 0.8.
        rival.duration = i == 0 ? 0.6f : 0.8f;
        rival.Owner().Add<NpcObstacleCore>()->totalObstacleCore = static_cast<int>(kObstacles.size());
    }

    // One call for each obstacle, in the same order. The loop below runs over kObstacles, so a
    // longer list there needs more entries here.
    const std::array<const char*, 2> calls{"Over the hurdle!", "Under the net!"};
    for (size_t i = 0; i < kObstacles.size(); ++i) {
        ColliderEvent& obstacle = CourseTrigger("obstacle" + std::to_string(i), kObstacles[i], *taps, stage);
        obstacle.playerNextObstacleInformation.resize(1);
        // A copy for the callback to keep, since the loop's own variables are gone by the time a
        // runner gets here.
        const std::string call = calls[i];
        obstacle.playerNextObstacleInformation[0].DelayEvents.Add(
            &hud, [&hud, call] { hud.ShowTutorial(true, call); });
    }
    ColliderEvent& finish = CourseTrigger("finishLine", kCourseEnd, *taps, stage);
    finish.playerHaveToJump = true;
    // Two units past the line and half a unit up; the rivals' podiums match it in their own lanes.
    player.endJumpPosition = &Prop("playerPodium", {0, 0.5f, kCourseEnd + 2}, &stage).GetTransform();
    player.jumpPower = 1;
    player.jumpTime = 0.6f;
    for (int i = 0; i < 2; ++i) {
        // Fetched back by the name given when the rival was made, so the two spellings must stay
        // the same.
        auto* rival =
            stage.GetTransform().Find("rivalRunner" + std::to_string(i))->Owner().Get<AnimationEvent>();
        rival->endJumpPosition =
            &Prop("rivalPodium" + std::to_string(i), {i == 0 ? -1.5f : 1.5f, 0.5f, kCourseEnd + 2}, &stage)
                 .GetTransform();
        rival->jumpPower = 1;
        rival->jumpTime = 0.6f;
    }
    finish.npcTriggerEvent.Add(&hud, [&hud] { hud.ShowTutorial(true, "A rival is home!"); });
    // The win flag is read when the player crosses, not now. The captured references name scene
    // components rather than locals, so they still hold after this function returns. The confetti
    // flag is set before the panel is asked for.
    finish.PlayerTriggerEnter.Add(&hud, [&hud, &finish] {
        hud.ShowTutorial(true, finish.win ? "First across the line!" : "Beaten to the line");
        hud.playConfitty = finish.win;
        hud.ShowLevelEndPanel(2);
    });

    // The bar's animator follows the distance covered over the course's three legs.
    auto* distance = Prop("distanceCalculation", {}, &stage).Add<DistanceCalculation>();
    distance->player = &player.Owner();
    // The legs run in course order and each starts where the last one ends: 0 to 5, 5 to 10, 10 to
    // 15. A player at z 7 is in the second leg, two fifths of the way through it.
    distance->quickTap = {&Leg("runLeg", 0, kObstacles[0], stage),
                          &Leg("hurdleLeg", kObstacles[0], kObstacles[1], stage),
                          &Leg("netLeg", kObstacles[1], kCourseEnd, stage)};
    // The animator goes on the fill image's parent, so the image must have one. The controller is
    // passed by address, which is fine for a constant at namespace scope.
    hud.progressBarFillImage->GetTransform().Parent()->Owner().Add<Animator>()->SetController(&kProgressBar);
    Prompt(level, drill, "Tap fast to run!");
}

void BuildTugOfWar() {
    const LevelFrame level = BuildLevelFrame({.progressSteps = 1, .cameras = {kRopeView}});
    UIManager& hud = level.hud;
    const DrillStages drill = BriefingThenDrill(level, "tugStage");
    Prop("mudPit", {0, 0, 0}, drill.stages.stagesRef[0].stageRef.Get());
    GameObject& stage = drill.drill;
    auto* taps = Prop("quickTap", {}, &stage).Add<QuickTap>();
    taps->tugOfWar = true;
    taps->pullingSpeed = 1;
    // The teams and the rope stand outside the bout's stage: they are still there when it ends, and the
    // losers fall.
    for (int i = 0; i < 3; ++i) {
        // Gives 0.8, 1.6 and 2.4, mirrored on both sides, so index 0 stands nearest the middle.
        const float step = 0.8f * static_cast<float>(i + 1);
        taps->playerAnimator.push_back(&Animated("playerTeam" + std::to_string(i), {-step, 0, 0}, kTugTeam));
        taps->npcAnimator.push_back(&Animated("rivalTeam" + std::to_string(i), {step, 0, 0}, kTugTeam));
    }
    // The rivals drag the rope's middle toward negative x; each tap of the bout heaves it back a little.
    GameObject& middle = Prop("ropeMiddle", {0, 1, 0});
    auto* heave = middle.Add<AnimationEvent>();
    // The rope is outside the drill stage and does not go on and off with it. The bout's sequence
    // switches the heave on at the start and off at the end, so that taps before or after do not
    // count.
    heave->SetEnabled(false);
    heave->movePlayerOnTap = true;
    heave->diraction = AnimationEvent::Diraction::x;
    heave->movementDistance = 0.25f;
    heave->duration = 0.1f;
    taps->midPoint = &middle.GetTransform();

    // The bout lasts five seconds; the rope's place then decides it.
    GameObject& result = AddStage(drill.stages, "tugResult");
    Prop("whistlePost", {0, 0, 2}, &result);
    // Taken only after AddStage has added the third stage: growing the list could move its
    // elements and leave an earlier reference dangling.
    LevelManager::StageInformation& bout = drill.stages.stagesRef[1];
    bout.DelaySequenceEvents.resize(2);
    bout.DelaySequenceEvents[0].DelayEvents.Add(&hud,
                                                [&hud] { hud.ShowTutorial(true, "Tap fast to pull!"); });
    bout.DelaySequenceEvents[0].DelayEvents.Add(heave, [heave] { heave->SetEnabled(true); });
    // Entry 0 sets no delay of its own, so the prompt and the heave come first and this entry
    // closes the bout.
    bout.DelaySequenceEvents[1].delayTime = 5;
    bout.DelaySequenceEvents[1].DelayEvents.Add(heave, [heave] { heave->SetEnabled(false); });
    // A rest still due from the last tap must not stand the fallen team up again.
    bout.DelaySequenceEvents[1].DelayEvents.Add(taps, [taps] { taps->SetLevelEnd(true); });
    // Added last, after the heave is off and the tapper has been told of the end, so the result
    // stage finds both settled.
    bout.DelaySequenceEvents[1].DelayEvents.Add(&drill.stages, &LevelManager::NextStage);
    // Index 2 is the tugResult stage added above, after the briefing and the bout.
    LevelManager::StageInformation& end = drill.stages.stagesRef[2];
    end.DelaySequenceEvents.resize(1);
    end.DelaySequenceEvents[0].DelayEvents.Add(&hud, [&hud, taps] {
        // Judged as the result stage begins. The comparison is strict, so a rope exactly on the
        // mark counts as a loss: with a mark of 0, an x of 0.25 wins and 0 does not.
        const bool won = taps->midPoint->Position().x > taps->midPointFloat;
        hud.ShowTutorial(true, won ? "They are in the mud!" : "Pulled over!");
        hud.playConfitty = won;
        hud.ShowLevelEndPanel(1.5f);
    });
}

}  // namespace drillmoor
