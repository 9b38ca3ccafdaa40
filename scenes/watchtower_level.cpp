// Level 42, the watchtower.

#include <array>
#include <string>
#include <vector>

#include "core/level_manager.h"
#include "scenes/core_level_kit.h"
#include "scenes/core_levels.h"
#include "scenes/level_frame.h"
#include "scenes/scene_resources.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr int kEastView = 2;
constexpr int kSearchlightView = 3;
// The start screen's own timing: the stages are sorted out first, the call to the watch comes later.
constexpr float kOpeningDelay = 2;
constexpr float kPromptDelay = 0.5f;
constexpr float kStageGap = 0.5f;
// The sweep: one view after the other, round to the camp again.
constexpr float kSweepStep = 1.5f;
constexpr float kDusk = 2;
constexpr float kSearchlightAfter = 2.5f;
constexpr float kClosingShotAfter = 0.5f;

struct Stage {
    const char* name;
    Vector3 at;
    std::vector<const char*> props;
};

const std::array<Stage, 3> kStages{{
    {"towerFoot", {0, 0, 0}, {"ladder", "sentryBox"}},
    {"lookoutPlatform", {0, 8, 0}, {"binoculars", "patrolRoute"}},
    {"nightWatch", {0, 8, 0}, {"searchlight", "nightPatrol"}},
}};

// Every stage's props stand in the scene as it is built; the start screen shows the first and hides the rest.
LevelManager& Stages() {
    auto* stages = GameObject::Create("LevelManager")->Add<LevelManager>();
    for (const Stage& plan : kStages) {
        GameObject& stage = Prop(plan.name, plan.at);
        for (const char* prop : plan.props) Prop(prop, plan.at, &stage);
        LevelManager::StageInformation info;
        info.delay = kStageGap;
        info.stageRef = &stage;
        stages->stagesRef.push_back(std::move(info));
    }
    // Night changes the tower: the searchlight's beam on, the day flag down.
    stages->stagesRef[2].objectToEnable.push_back(&Hidden(Prop("searchlightBeam", {0, 8, -3})));
    stages->stagesRef[2].objectToDisable.push_back(&Prop("dayFlag", {0, 10, 0}));
    return *stages;
}

// On the platform the view sweeps north, east and south and comes round to the camp; the patrol seen in the
// east is remembered for later.
std::vector<DelayEvent> Sweep(UIManager& hud, CameraManager& cameras) {
    std::vector<DelayEvent> sweep{After(0), After(2 * kSweepStep), After(kSweepStep), After(0.5f)};
    sweep[0].DelayEvents.Add(&hud, [&hud] { hud.ShowTutorial(true, "Sweep the horizon"); });
    sweep[0].DelayEvents.Add(&cameras, &CameraManager::NextCamera);
    sweep[0].DelayEvents.Add(&cameras, [&cameras] { cameras.DelayNextCamera(kSweepStep); });
    sweep[1].DelayEvents.Add(&cameras, &CameraManager::NextCamera);
    sweep[2].DelayEvents.Add(&cameras, &CameraManager::NextCamera);
    sweep[3].DelayEvents.Add(&cameras, [&cameras] { cameras.CamNoAssign(kEastView); });
    sweep[3].DelayEvents.Add(&hud, [&hud] { OfferConfirm(hud, "Patrol spotted in the east: tap DONE"); });
    return sweep;
}

// Night: back to the east view, the sun goes down and the day's watch is reported; the searchlight's view
// comes on over the east view and the night watch begins as a mission of its own.
std::vector<DelayEvent> Night(const LevelFrame& level) {
    UIManager& hud = level.hud;
    CameraManager& cameras = level.cameras;
    GameManager& game = level.game;
    std::vector<DelayEvent> night{After(0), After(kSearchlightAfter)};
    night[0].DelayEvents.Add(&hud, [&hud] { hud.ShowTutorial(true, "Night falls over the camp"); });
    night[0].DelayEvents.Add(&cameras, &CameraManager::AssignCameraWithNo);
    night[0].DelayEvents.Add(&cameras, [&cameras] { cameras.SetDirectionLightToZero(kDusk); });
    night[0].DelayEvents.Add(&game, &GameManager::MissionEndEvent);
    night[1].DelayEvents.Add(&cameras, [&cameras] { cameras.AssignCameraWithpoutTurnOff(kSearchlightView); });
    night[1].DelayEvents.Add(&game, &GameManager::StartMissionEvent);
    night[1].DelayEvents.Add(&hud, [&hud] { OfferConfirm(hud, "Hold the night watch: tap DONE"); });
    return night;
}

void ClosingShot(LevelManager& stages) {
    stages.havePlayer = true;
    stages.endEventDelay = kClosingShotAfter;
    stages.playerAnimator = &Character("playerAnimator", {0.5f, 8, 1}, resource::kRecruitAnimator);
    stages.endCamera = &Hidden(CameraAt("endCamera", {0.5f, 9.5f, 4}, {0.5f, 9, 1}));
    stages.levelEndScreenDelay = 1;
}

}  // namespace

void BuildWatchtowerLevel() {
    const LevelFrame level = BuildLevelFrame({.progressSteps = 3,
                                              .cameras = {{{0, 4, -12}, {0, 3, 0}},
                                                          {{0, 9, -1}, {0, 8, 10}},
                                                          {{1, 9, 0}, {10, 8, 0}},
                                                          {{0, 9, 1}, {0, 8, -10}}}});
    level.game.multipleLevels = true;
    UIManager& hud = level.hud;
    CameraManager& cameras = level.cameras;
    LevelManager& stages = Stages();
    stages.stagesRef[1].DelaySequenceEvents = Sweep(hud, cameras);
    stages.stagesRef[2].DelaySequenceEvents = Night(level);

    StartingSequeance& start = level.start;
    start.haveDelayInStart = true;
    start.startEventDelayTime = kOpeningDelay;
    start.StartEvent.Add(&stages, &LevelManager::TurnOnNextStageDelay);
    start.DelayEvent.Add(&hud, [&hud] { hud.ShowTutorial(true, "Tap to take up the watch"); });
    start.endEventDelay = kPromptDelay;
    start.EndEventDelay.Add(&hud, [&hud] { OfferConfirm(hud, "Climb the watchtower, then tap DONE"); });

    // DONE moves the watch on a stage; after the night watch the recruit salutes on the platform before the
    // end panel.
    EventList& onConfirm = hud.confirmButton->Owner().Get<Button>()->onClick;
    onConfirm.Add(&hud, &UIManager::DisableTutorial);
    onConfirm.Add(&hud, [&hud] { hud.FillProgressBar(0.3f); });
    ClosingShot(stages);
}

}  // namespace drillmoor
