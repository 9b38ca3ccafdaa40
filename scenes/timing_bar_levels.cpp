/*
 * Builds three timing levels: push-ups, a rope climb and CPR. Each builder makes the level frame,
 * puts a briefing stage ahead of the drill stage, then has a shared step create the QTEvents
 * component and wire the bar, recruit, instructor, effects and counter to it. The builder then
 * adds what only its own drill needs, such as a narration break, a bell or a heart monitor.
 * Nothing is played here: the code only fills in fields and registers callbacks. The shared step
 * must run first, since the additions hang on the component it returns.
 */
#include <string>
#include <vector>

#include "core/dialouge_manager.h"
#include "minigames/qt_events.h"
#include "scenes/minigame_kit.h"
#include "scenes/minigame_levels.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

// The drill and its audio sources are handed the addresses of these clips, not copies, so they
// stay at namespace scope. A clip local to a builder would be gone by the time it is played.
const AudioClip kWhistle{"Whistle", 0.8f};
const AudioClip kGoodMale{"GoodRepMale", 0.6f};
const AudioClip kGoodFemale{"GoodRepFemale", 0.6f};
const AudioClip kFailMale{"FailedRepMale", 0.6f};
const AudioClip kFailFemale{"FailedRepFemale", 0.6f};
const AudioClip kKeepGoingMale{"Keep your back straight, son!", 1.5f};
const AudioClip kKeepGoingFemale{"Keep your back straight, miss!", 1.5f};
const AudioClip kHalfwayTalk{"HalfwayTalk", 2};
const AudioClip kBell{"Bell", 1.2f};
const AudioClip kHeartBeep{"HeartBeep", 0.3f};

// Triggers "Success" and "Fail" play a good or a failed repetition; the other states are played by name.
const AnimatorController kDrillRecruit{
    .name = "DrillRecruit",
    .states = {{.name = "Idle", .length = 1, .loop = true},
               {.name = "Success", .length = 0.8f},
               {.name = "Fail", .length = 0.8f},
               {.name = "RopeClimbingBell", .length = 1.5f}},
    .transitions = {{.to = "Success", .when = AnimatorCondition::Trigger("Success")},
                    {.to = "Fail", .when = AnimatorCondition::Trigger("Fail")},
                    {.from = "Success", .to = "Idle", .exitTime = 1},
                    {.from = "Fail", .to = "Idle", .exitTime = 1}}};

// No transition leads into the whistle state, so it has to be played by name. Once it has run its
// length the instructor falls back to Idle without further calls.
const AnimatorController kInstructor{
    .name = "DrillInstructor",
    .states = {{.name = "Idle", .length = 1, .loop = true}, {.name = "Armature|whistle1", .length = 1}},
    .transitions = {{.from = "Armature|whistle1", .to = "Idle", .exitTime = 1}}};

const AnimatorController kBully{.name = "Bully",
                                .states = {{.name = "Idle", .length = 1, .loop = true},
                                           {.name = "Angry", .length = 1},
                                           {.name = "Laughing", .length = 1}},
                                .transitions = {{.from = "Angry", .to = "Idle", .exitTime = 1},
                                                {.from = "Laughing", .to = "Idle", .exitTime = 1}}};

// A spike returns to the flat line by itself, while LineSpikesContinues loops and has no
// transition out: once entered, it lasts until another state is played.
const AnimatorController kMonitorLine{.name = "MonitorLine",
                                      .states = {{.name = "Flat", .length = 1, .loop = true},
                                                 {.name = "Spike", .length = 0.5f},
                                                 {.name = "LineSpikesContinues", .length = 1, .loop = true}},
                                      .transitions = {{.from = "Spike", .to = "Flat", .exitTime = 1}}};

// First in the camera list of all three levels, so index 0 is this view. The narration break
// returns to the drill with AssignCamera(0) and depends on that order.
constexpr CameraPose kSideView{{3, 1.2f, 0}, {0, 0.4f, 0}};
constexpr CameraPose kInstructorView{{0, 1.6f, -3}, {0, 1.2f, 1}};
constexpr CameraPose kNarrationView{{-2, 1.6f, -2}, {-1, 1.4f, 1}};
constexpr float kBarLeft = 90;  // the bar's left edge on the screen; positions along it count from there

// The HUD's bar for the drill's coordinates: the zone and the marker are placed by their anchored x from the
// bar's left edge, the zone by its own left edge; the bar starts shrunk to nothing until the whistle.
void LayOutBar(UIManager& hud, float markerStart) {
    hud.rollerParent->SetActive(true);
    hud.rollerParent->GetTransform().SetLocalScale(Vector3::Zero());
    // With both anchors on one point, the middle of the parent's left edge, the rectangles keep
    // their own size and an anchored x of 0 is the bar's left end.
    for (UiRect* rect : {hud.greenArea.Get(), hud.roller.Get()})
        rect->anchorMin = rect->anchorMax = {0, 0.5f};
    // The pivot on the left edge makes the zone's x its start: at x 100 and width 80 it covers 100
    // to 180, where a centred pivot would give 60 to 140.
    hud.greenArea->pivot = {0, 0.5f};
    hud.greenArea->anchoredPosition = {0, 0};
    hud.roller->anchoredPosition = {markerStart, 0};
}

// What differs between the drills. The defaults are the push-up's, so that level names only its
// prompt.
struct DrillSetup {
    LevelType type = LevelType::PushUp;
    bool easy = false;
    const char* prompt = "";
};

// A drill in the stage after the briefing: the recruit with his voice, the instructor's whistle and the
// hit counter.
QTEvents& TimingDrill(const LevelFrame& level, const DrillStages& drill, const DrillSetup& setup) {
    UIManager& hud = level.hud;
    auto* qte = drill.drill.Add<QTEvents>();
    qte->selectLevelType = setup.type;
    qte->easyLevel = setup.easy;
    // The start point is passed by value, so a builder that changes rollerStartPoint later must
    // also move the marker.
    LayOutBar(hud, qte->rollerStartPoint);
    qte->characterAnimator = &Animated("drillRecruit", {0, 0, 0}, kDrillRecruit, &drill.drill);
    // This source starts without a clip because the drill holds four for it: good or failed, in a
    // male and a female voice.
    qte->characterAudioSource = &SourceWith("characterAudioSource", nullptr, &drill.drill);
    qte->succesMaleAudioClip = &kGoodMale;
    qte->succesFeMaleAudioClip = &kGoodFemale;
    qte->failMaleAudioClip = &kFailMale;
    qte->failFeMaleAudioClip = &kFailFemale;
    qte->colonelAnimator = &Animated("colonelAnimator", {0, 0, 1.5f}, kInstructor, &drill.drill);
    SourceWith("whistle", &kWhistle, &qte->colonelAnimator->Owner());
    qte->characterSuccessParticle.push_back(&Effect("sweat", {0, 0.5f, 0}, 0.5f, &drill.drill));
    qte->characterFallParticle.push_back(&Effect("dust", {0, 0, 0}, 0.5f, &drill.drill));
    UiBuilder ui;
    ui.Canvas().name = "drillCounter";
    qte->pushUpcountText = ui.Label("pushUpcountText", {540, 560, 300, 90}, "0/3").Get<Text>();
    // Copied into a string that the callback below captures by value, so the text no longer
    // depends on the setup. The HUD can be captured by reference, as hud refers to the UIManager
    // itself and not to a local.
    const std::string prompt = setup.prompt;
    // Index 1 is the drill, after the briefing at 0. Its event list needs an entry before the
    // first one can be indexed.
    LevelManager::StageInformation& stage = drill.stages.stagesRef[1];
    stage.DelaySequenceEvents.resize(1);
    stage.DelaySequenceEvents[0].DelayEvents.Add(&hud, [&hud, prompt] { hud.ShowTutorial(true, prompt); });
    return *qte;
}

// The sergeant's talk at the narration break, over the drill; its end puts the bar back.
DialougeManager& NarrationBreak(const LevelFrame& level, QTEvents& qte) {
    DialougeManager& talk = OneLineTalk("narration", "Halfway there. The last one counts double!",
                                        kHalfwayTalk, qte.colonelAnimator->Owner());
    // The steps that resume the drill go on the talk's first end event, so OneLineTalk has to
    // provide one.
    DelayEvent& resume = talk.EndEvents[0];
    resume.delayTime = 0.5f;
    UIManager& hud = level.hud;
    CameraManager& cameras = level.cameras;
    // Brings the drill back after the talk: the side view, the UI, then the component itself,
    // which is enabled before its roller is started again.
    resume.DelayEvents.Add(&qte, [&qte, &cameras] {
        cameras.AssignCamera(0);
        qte.UISetActive(true);
        qte.SetEnabled(true);
        qte.ReEnableRoller();
    });
    resume.DelayEvents.Add(&hud, [&hud] { hud.ShowTutorial(true, "Last one!"); });
    qte.itHasNarration = true;
    qte.dialougeManager = &talk.Owner();
    // This replaces the whole list, so anything else to be hidden during the talk must be added
    // after this call.
    qte.uiToTurnOff = {&qte.pushUpcountText->Owner()};
    return talk;
}

}  // namespace

void BuildPushUps() {
    const LevelFrame level =
        BuildLevelFrame({.progressSteps = 1, .cameras = {kSideView, kInstructorView, kNarrationView}});
    const DrillStages drill = BriefingThenDrill(level, "pushUpStage");
    Prop("exerciseMat", {0, 0, 0}, drill.stages.stagesRef[0].stageRef.Get());
    QTEvents& qte = TimingDrill(level, drill, {.prompt = "Tap in the green zone"});
    // The counter starts at "0/3", so a break after 2 leaves one repetition, which is what the
    // prompt "Last one!" promises. Change the three together.
    qte.stopPushUpAfter = 2;
    // Must follow TimingDrill: the talk is placed on the instructor, and the counter is listed as
    // UI to turn off.
    NarrationBreak(level, qte);
    qte.bullyAnimator = &Animated("bullyAnimator", {-1.5f, 0, 1}, kBully, &drill.drill);
    qte.inBetweenVoiceOver = true;
    qte.inBetweenAudioSource = &SourceWith("inBetweenAudioSource", nullptr, &drill.drill);
    qte.inBetweenAudioClips = {{.pushUpItHascall = 1,
                                .delayTime = 1.5f,
                                .femaleaudioClip = &kKeepGoingFemale,
                                .maleaudioClip = &kKeepGoingMale}};
}

void BuildRopeClimb() {
    const LevelFrame level = BuildLevelFrame({.progressSteps = 1, .cameras = {kSideView}});
    const DrillStages drill = BriefingThenDrill(level, "ropeStage");
    Prop("climbingFrame", {0, 0, 0.5f}, drill.stages.stagesRef[0].stageRef.Get());
    QTEvents& qte = TimingDrill(
        level, drill,
        {.type = LevelType::RopeClimbing, .easy = true, .prompt = "Tap when the marker is green"});
    qte.isTutorial = true;
    GameObject& bell = Prop("bellAnimation", {0, 4, 0.5f}, &drill.drill);
    qte.bellAnimation = bell.Add<Animation>();
    // As long as the 1.2 given for kBell, so a swing and a ring started together also end
    // together.
    qte.bellAnimation->clips = {{.name = "Ring", .length = 1.2f}};
    SourceWith("bellSound", &kBell, &bell);
}

void BuildCpr() {
    const LevelFrame level = BuildLevelFrame({.progressSteps = 1, .cameras = {kSideView}});
    const DrillStages drill = BriefingThenDrill(level, "cprStage");
    Prop("casualty", {0, 0, 0.3f}, drill.stages.stagesRef[0].stageRef.Get());
    QTEvents& qte = TimingDrill(level, drill, {.type = LevelType::Cpr, .prompt = "Press on the beat"});
    // The heart monitor: a trace sweeping across its screen, a spike at every good press, the rate after.
    GameObject& monitor = Prop("heartMonitor", {1, 1, 0.5f}, &drill.drill);
    qte.lineRendereParent = &Animated("lineRendereParent", {1, 1, 0.5f}, kMonitorLine, &monitor);
    SourceWith("beep", &kHeartBeep, &qte.lineRendereParent->Owner());
    // Has to match a state name in kMonitorLine; renaming the state there means changing this
    // string too.
    qte.lineSpikeAnimationName = "Spike";
    qte.trailRender =
        Prop("trailRender", {0.7f, 1, 0.5f}, &qte.lineRendereParent->Owner()).Add<TrailRenderer>();
    // The end points hang under the monitor and not under the trace, so moving the trace leaves
    // them in place. They lie 0.3 to either side of the monitor's x of 1, and the trail begins at
    // the left one.
    qte.startPoint = &Prop("traceStart", {0.7f, 1, 0.5f}, &monitor).GetTransform();
    qte.endPoint = &Prop("traceEnd", {1.3f, 1, 0.5f}, &monitor).GetTransform();
    qte.movingSpeed = 1.5f;
    qte.delayAfterComplete = 0.2f;
    qte.lineWidth = 0.02f;
    qte.lineTime = 1;
    UiBuilder ui;
    ui.Canvas().name = "monitorScreen";
    // Assigned before the label is made, because the label takes it as parent. The rate thus stays
    // hidden until this object is shown.
    qte.HeartRateObject = &Hidden(ui.Picture("HeartRateObject", {900, 1300, 240, 140}));
    qte.heartRateText =
        ui.Label("heartRateText", {900, 1300, 200, 100}, "0", qte.HeartRateObject.Get()).Get<Text>();
}

}  // namespace drillmoor
