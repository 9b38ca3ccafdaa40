/*
 * Builds the three stock levels and joins them with the layers' own demo levels into one campaign.
 * KindOf decides which level an index gets, and both the level table and the scene list ask it, so
 * a row and its scene agree on the kind. The joined tables are made once, on first use, and kept,
 * because KindOf hands out references into them. In a rifle drill, control passes from the start
 * event to the stage list and from there through the events timed inside each stage.
 */
#include "scenes/campaign_levels.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "core/level_info.h"
#include "core/level_manager.h"
#include "scenes/compute_program_asset.h"
#include "scenes/level_frame.h"
#include "scenes/overlay_kernels.h"
#include "scenes/scene_resources.h"
#include "scenes/soldier_look.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

void BuildRollCall() {
    const LevelFrame level = BuildLevelFrame({.progressSteps = 1, .cameras = {{{0, 4, -8}, {0, 1, 2}}}});
    Prop("paradeGround", {0, 0, 0});
    Prop("flagPole", {0, 0, 6});
    Prop("instructor", {-2, 0, 2});
    GameObject& squad = Prop("squad", {0, 0, 2});
    // Recruits stand one unit apart at x -1.5 to 1.5, centred on the squad and on the camera's
    // aim.
    for (int recruit = 0; recruit < 4; ++recruit)
        Prop("recruit" + std::to_string(recruit), {-1.5f + static_cast<float>(recruit), 0, 2}, &squad);
    EndLevelOnConfirm(level, "Tap DONE when the squad stands in line");
}

// --- Rifle Drill

constexpr float kStageGap = 0.5f;
constexpr float kStagePrompt = 0.5f;
constexpr float kStageLength = 2.0f;
constexpr float kStepFill = 0.3f;

// The player's part of a stage: a prompt shortly after it shows, then the stage is done, one step of the bar
// on; the caller adds what comes next to the last entry.
std::vector<DelayEvent> TimedStage(UIManager& hud, const std::string& prompt) {
    // Exactly two entries: the first shows the prompt and the second closes the stage, so a caller
    // can reach the closing entry with back().
    std::vector<DelayEvent> events(2);
    events[0].delayTime = kStagePrompt;
    // The prompt is captured by value, since the event fires after this call and its argument are
    // gone.
    events[0].DelayEvents.Add(&hud, [&hud, prompt] { hud.ShowTutorial(true, prompt); });
    events[1].delayTime = kStageLength;
    events[1].DelayEvents.Add(&hud, &UIManager::DisableTutorial);
    events[1].DelayEvents.Add(&hud, [&hud] { hud.FillProgressBar(kStepFill); });
    return events;
}

// Only fills in the manager's fields; nothing here plays the shot. The end camera and the flag are
// created hidden, so neither shows during the stages.
void ClosingShot(const LevelFrame& level, LevelManager& stages) {
    stages.havePlayer = true;
    stages.playerAnimator = &Character("playerAnimator", {0, 0, 0}, resource::kRecruitAnimator);
    DressedSoldier(*stages.playerAnimator);
    stages.objectToMove = &Shown("objectToMove", {1.2f, 0.9f, 1}, {"RifleBody", "RifleStock"}).Owner();
    stages.endCamera = &Hidden(CameraAt("endCamera", {0, 1.7f, 3}, {0, 1.3f, 0}));
    stages.parentObject = &Prop("parentObject", {0.5f, 1.3f, 1.6f});
    stages.overrideParentScale = true;
    stages.localScaleForGunInspection = {1.5f, 1.5f, 1.5f};
    stages.delayConfitty = true;
    stages.levelEndScreenDelay = 3;
    AudioSource& drumroll = Sound("drumroll", resource::kDrumrollClip);
    // The capture binds to the game itself and not to level, which is a local of the calling
    // builder and is gone by the time the event fires.
    stages.levelEndSequenceStartEvent.Add(&level.game,
                                          [&game = level.game, &drumroll] { game.PlayAudio(drumroll); });
    // The closing line's clip is chosen by the recruit's voice when it plays.
    stages.endDialogueAudioSource = GameObject::Create("endDialogueAudioSource")->Add<AudioSource>();
    stages.maleAudioClip = Resources::Find<AudioClip>(resource::kWellDoneMaleClip);
    stages.femaleAudioClip = Resources::Find<AudioClip>(resource::kWellDoneFemaleClip);
    stages.objectToEnable.push_back(&Hidden(Prop("saluteFlag", {0, 0, 4})));
    stages.gunSkins = GunSkins::Rifle;
}

// The chain runs like this: the start's delayed event calls NextStage, the last event of stage 1
// calls it again, and the last event of stage 2 opens the rifle offer. Stage 0 has no timed events
// of its own and waits for the start.
void BuildRifleDrill() {
    const LevelFrame level = BuildLevelFrame(
        {.progressSteps = 3,
         .cameras = {{{0, 3, -6}, {0, 1, 0}}, {{2, 2, 8}, {0, 1, 10}}, {{0, 1.6f, 19}, {0, 1.5f, 30}}}});
    level.game.multipleLevels = true;
    auto* stages = GameObject::Create("LevelManager")->Add<LevelManager>();

    struct Stage {
        Vector3 at;
        std::vector<const char*> props;
        const char* prompt;
    };
    const std::array<Stage, 3> plan{{
        {{0, 0, 0}, {"instructor", "briefingBoard"}, nullptr},
        {{0, 0, 10}, {"rifleTable", "rifleParts"}, "Watch the instructor strip the rifle"},
        {{0, 0, 20}, {"firingLine", "targets"}, "Hold your aim on the targets"},
    }};
    // Stage i takes camera i, so the plan and the frame's camera list must keep the same length
    // and order. The stages lie 10 apart along z, each within its own camera's aim.
    for (size_t i = 0; i < plan.size(); ++i) {
        GameObject& stage = Prop("stageRef" + std::to_string(i), plan[i].at);
        for (const char* prop : plan[i].props) Prop(prop, plan[i].at, &stage);
        stage.SetActive(i == 0);
        LevelManager::StageInformation info;
        info.delay = kStageGap;
        info.stageRef = &stage;
        info.cameraRef = &level.cameras.cameras[i]->GetTransform();
        // The briefing is shown behind the overlay; the start of the level ends it.
        if (plan[i].prompt) info.DelaySequenceEvents = TimedStage(level.hud, plan[i].prompt);
        stages->stagesRef.push_back(std::move(info));
    }
    // Calling back() needs a non-empty list, and only a stage with a prompt gets events. Stages 1
    // and 2 must therefore keep their prompts; stage 0 has none and is not touched here.
    stages->stagesRef[1].DelaySequenceEvents.back().DelayEvents.Add(stages, &LevelManager::NextStage);
    // At the firing line the level offers its rifle for a video; either answer moves the level on.
    stages->stagesRef[2].DelaySequenceEvents.back().DelayEvents.Add(
        &level.hud, &UIManager::EnableGunUnlockingReawrdPanel);
    level.start.delayEventTime = 1;
    // The first of three fills. The two timed stages make the others, which matches the three
    // progress steps asked of the frame.
    level.start.DelayEvent.Add(&level.hud, [&hud = level.hud] { hud.FillProgressBar(kStepFill); });
    level.start.DelayEvent.Add(stages, &LevelManager::NextStage);
    ClosingShot(level, *stages);
}

// --- Boot Shine

void BuildBootShine() {
    const LevelFrame level =
        BuildLevelFrame({.progressSteps = 1, .cameras = {{{0, 2.5f, -3}, {0, 0.3f, 0}}}});
    Prop("bench", {0, 0, 0.5f});
    Prop("shoeBrush", {0.6f, 0.4f, 0});
    // The program sits inside a component on a scene object, so the pointer given to the manager
    // below stays good while that object lives.
    auto* program = GameObject::Create("computeShader")->Add<ComputeProgramAsset>();
    DefineOverlayFillKernel(program->program);
    auto* overlay = GameObject::Create("LevelManager")->Add<LevelManager>();
    overlay->hasTextureCustomisations = true;
    overlay->computeShader = &program->program;
    overlay->customisingRenderer =
        &Shown("customisingRenderer", {0, 0.2f, 0}, {"BootLeather", "BootOverlay"});
    // Materials count from 0, so 1 picks "BootOverlay" and leaves "BootLeather" as it is.
    // Reordering the names above means changing this too.
    overlay->customisingMaterialIndex = 1;
    EndLevelOnConfirm(level, "Tap DONE when your boots shine");
}

// The zeros are fillers: these rows are chosen by remainder and their scene field is not read.
// Their order sets the order of the cycle.
constexpr std::array<SpecialLevel, 3> kCycle{{
    {0, "Roll Call", "RollCall", BuildRollCall},
    {0, "Rifle Drill", "RifleDrill", BuildRifleDrill},
    {0, "Boot Shine", "BootShine", BuildBootShine},
}};

// Scenes 1, 4, 7 ... are roll calls, 2, 5, 8 ... rifle drills, 3, 6, 9 ... boot shines, unless a layer's
// table holds a demo level of its own at that index.
const SpecialLevel& KindOf(int sceneIndex) {
    // The first match wins, so if two tables held the same index, the one joined earlier would be
    // used.
    for (const SpecialLevel& special : SpecialLevels())
        if (special.scene == sceneIndex) return special;
    // Scenes count from 1, hence the minus one: scene 5 gives 4 % 3 = 1, a rifle drill. An index
    // below 1 would wrap round in the unsigned cast.
    return kCycle[static_cast<size_t>(sceneIndex - 1) % kCycle.size()];
}

// The reward grows by 10 a scene: 100 for scene 1, 140 for scene 5 and 1690 for scene 160.
LevelInfo LevelRow(int scene) {
    const SpecialLevel& kind = KindOf(scene);
    return {.levelName = std::string(kind.title) + " " + std::to_string(scene),
            .levelReward = 100 + 10 * (scene - 1),
            .levelPrefebName = kind.prefab};
}

LevelPrefabScript MakeLevelTable() {
    LevelPrefabScript table;
    // A new player has no "LevelNo" yet, which the level reads as 0: row 0 is the first level's as well.
    table.levelInfos.push_back(LevelRow(1));
    // With row 0 already in place, each row's position equals its scene index, giving 161 rows for
    // 160 levels.
    for (int scene = 1; scene <= kLastIndexedScene; ++scene) table.levelInfos.push_back(LevelRow(scene));
    return table;
}

// Copies the rows in the order the tables are given. The row type is deduced from the spans, so
// all of them must hold the same type.
template <typename Row>
std::vector<Row> Joined(std::initializer_list<std::span<const Row>> tables) {
    std::vector<Row> rows;
    for (std::span<const Row> table : tables) rows.insert(rows.end(), table.begin(), table.end());
    return rows;
}

}  // namespace

// Each layer's tables join here.
const std::vector<SpecialLevel>& SpecialLevels() {
    // A static local is filled on the first call and lives to the end of the program, so
    // references to its rows stay valid.
    static const std::vector<SpecialLevel> all =
        Joined({CoreLevels(), ProgressionLevels(), ShootingLevels(), MinigamesLevels()});
    return all;
}

const std::vector<TourLeg>& TourLegs() {
    static const std::vector<TourLeg> all =
        Joined({CoreTourLegs(), ProgressionTourLegs(), ShootingTourLegs(), MinigamesTourLegs()});
    return all;
}

// Unlike KindOf, this does not look at the demo levels: scene 5 gives "RifleDrill" even if a layer
// has a level of its own there.
const char* CycleKindOf(int scene) {
    return kCycle[static_cast<size_t>(scene - 1) % kCycle.size()].prefab;
}

void AddCampaign(BuildList& builds) {
    builds.AddResource(resource::kLevelTable, MakeLevelTable());
    // The addResources pointer defaults to null, so levels that bring nothing are skipped.
    for (const SpecialLevel& special : SpecialLevels())
        if (special.addResources) special.addResources(builds);
    for (int scene = 1; scene <= kLastIndexedScene; ++scene)
        builds.AddScene("Level " + std::to_string(scene), KindOf(scene).build);
}

}  // namespace drillmoor
