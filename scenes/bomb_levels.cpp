/*
 * Builds three tap-and-cut levels around one BombManager: a bomb with wires and a code, a lidded
 * keypad lock, and a fence to cut through. Each level takes the common frame, adds a briefing and
 * a drill stage, and has BombRig set up the manager and its display. It then adds tappable parts
 * and HUD rows and hooks up events. Play runs from the drill stage's delayed events, through the
 * player's taps, to the manager's events, which update the HUD or move to the next stage. The rig
 * must come first, because the later steps fill lists inside it.
 */
#include <array>
#include <string>
#include <vector>

#include "core/input_manager.h"
#include "minigames/bomb_manager.h"
#include "scenes/minigame_kit.h"
#include "scenes/minigame_levels.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

// BombRig gives the manager the addresses of the clips below, so they have to outlive the scene's
// builder. A clip declared inside a builder would leave a dangling pointer.
const AudioClip kTickClip{"BombTick", 1};
const AudioClip kSnipClip{"WireSnip", 0.3f};
const AudioClip kBlastClip{"BombBlast", 2};
const AudioClip kCardClip{"CardSwipe", 0.5f};
const AudioClip kWrongCodeClip{"WrongCode", 0.6f};
const AudioClip kHalfwayClip{"HalfwayThere", 2};

// Every outcome state has a transition back to Idle, so the bystander does not stay stuck in his
// last reaction. A state added here needs one too.
const AnimatorController kBombSquad{
    .name = "BombSquad",
    .states = {{.name = "Idle", .length = 2, .loop = true},
               {.name = "Happy", .length = 2},
               {.name = "Sad", .length = 2},
               {.name = "Covering from bombBlast", .length = 1.5f}},
    .transitions = {{.from = "Happy", .to = "Idle", .exitTime = 1},
                    {.from = "Sad", .to = "Idle", .exitTime = 1},
                    {.from = "Covering from bombBlast", .to = "Idle", .exitTime = 1}}};

// The close-up looks straight at the bomb's face, two units off: (x, y) on the face at z 0 shows at screen
// pixel (540 + 831 x, 960 + 831 (y - 1)).
constexpr CameraPose kBombCloseUp{{0, 1, -2}, {0, 1, 0}};
// Second in each level's camera list: it looks at the same point as the close-up, from higher up
// and further back.
constexpr CameraPose kWideShot{{0, 3, -6}, {0, 1, 0}};
constexpr float kCutterSpeed = 0.3f;
constexpr float kCutterRest = 0.2f;

// A part of the bomb that a tap picks: a box on the bomb's layer.
GameObject& Tappable(const std::string& name, Vector3 position, Vector3 size, GameObject& parent) {
    GameObject& part = Prop(name, position, &parent);
    part.layer = BombManager::kBombLayer;
    part.Add<BoxCollider>()->size = size;
    return part;
}

// The bomb's own display above the HUD: the countdown and the entered code.
struct BombDisplay {
    // A plain reference, so a BombDisplay cannot be made without its timer label. The digits may
    // be empty, as they are for a bomb without a code.
    Text& timer;
    std::vector<Ref<Text>> digits;
};

BombDisplay BuildBombDisplay(int digits, const std::string& startText) {
    UiBuilder ui;
    ui.Canvas().name = "bombDisplay";
    Text& timer = *ui.Label("timerText", {540, 1650, 360, 120}, startText).Get<Text>();
    std::vector<Ref<Text>> entered;
    for (int i = 0; i < digits; ++i) {
        // Centres the row on x 540 with 110 between neighbours: four digits land at 375, 485, 595
        // and 705.
        const float x = 540 + 110 * (static_cast<float>(i) - (static_cast<float>(digits) - 1) / 2);
        entered.push_back(ui.Label("codeText" + std::to_string(i), {x, 1500, 90, 110}, "*").Get<Text>());
    }
    return {timer, std::move(entered)};
}

// HUD rows inside one of the HUD's bomb panels, from `first` on, one per defusal step.
void BuildRows(GameObject& panel, BombManager& bomb, int first, const std::vector<std::string>& labels) {
    UiBuilder ui;
    // The rows become children of the HUD panel, so the canvas that comes with this builder is
    // switched off.
    ui.Canvas().SetActive(false);
    const UiRect& rect = *panel.Get<UiRect>();
    // Gives the builder the panel's own position and size, so that rows can be placed inside a
    // panel it did not make.
    ui.Adopt(panel, {rect.anchoredPosition.x, rect.anchoredPosition.y, rect.sizeDelta.x, rect.sizeDelta.y});
    for (size_t i = 0; i < labels.size(); ++i) {
        const int row = first + static_cast<int>(i);
        const ScreenBox at{540, 1000 - 120 * static_cast<float>(i), 600, 100};
        // Grows the list just far enough for this row, so panels can be filled one after the
        // other. In the disposal level the wires take rows 0 to 2 and the code rows 3 to 6. The
        // reference below must be taken after the resize, which may move the entries.
        if (bomb.wireUI.size() <= static_cast<size_t>(row)) bomb.wireUI.resize(static_cast<size_t>(row) + 1);
        WireUI& hudRow = bomb.wireUI[static_cast<size_t>(row)];
        hudRow.unCutWire = &ui.Label("rowOpen" + std::to_string(row), at, labels[i], &panel);
        hudRow.cutWire = &Hidden(ui.Picture("rowDone" + std::to_string(row), at, &panel));
    }
}

// What varies between rigs. The length of the code also decides how many digit labels the display
// gets, so an empty code gives none.
struct BombSetup {
    float timer = 0;     // 0: no countdown
    std::string code{};  // one digit a character
};

// What every bomb has: the body with its status light, the cutter, the sounds, the blast, the bystander who
// plays the outcome, and the display.
BombManager& BombRig(GameObject& stage, const BombSetup& setup) {
    auto* bomb = stage.Add<BombManager>();
    GameObject& body = Prop("bombObject", {0, 1, 0.05f}, &stage);
    bomb->bombObject = &body;
    bomb->meshRenderer = &Shown("bombBody", {0, 1, 0.1f}, {"BombCasing", "StatusLight"}, &body);
    GameObject& cutter = Prop("wireCutter", {0.55f, 0.8f, -0.3f}, &stage);
    cutter.Add<Animation>()->clips = {{.name = "Snip", .length = 0.2f}};
    bomb->wireCutter = &cutter;
    bomb->cutterSpeed = kCutterSpeed;
    bomb->delayReturn = kCutterRest;
    // A recipe rather than an object: running it makes a new spark that removes itself after 0.5
    // seconds, later than its 0.3 of particles, so the effect is not cut short.
    bomb->wireCutEffect = Template{"Effects/WireSpark", [] {
                                       GameObject* spark = GameObject::Create("wireSpark");
                                       spark->Add<ParticleSystem>()->duration = 0.3f;
                                       Destroy(spark, 0.5f);
                                       return spark;
                                   }};
    bomb->explosion = &Effect("explosion", {0, 1, 0}, 1.5f, &stage);
    bomb->cutterAudio = &SourceWith("cutterAudio", nullptr, &stage);
    bomb->BombAudioSource = &SourceWith("BombAudioSource", nullptr, &stage);
    bomb->BombAudioSource->loop = true;
    bomb->timerSFX = &kTickClip;
    bomb->cutterSFX = &kSnipClip;
    bomb->explosionSFX = &kBlastClip;
    bomb->cardSwipe = &kCardClip;
    bomb->wrongCode = &kWrongCodeClip;
    bomb->anim.push_back(&Animated("bombSquad", {-1.2f, 0, 0.5f}, kBombSquad, &stage));
    // The display gets one label for each character of the code, which keeps digits[i] in range in
    // the loop below. Without a countdown the timer label is left blank instead of showing 0.
    const BombDisplay display = BuildBombDisplay(static_cast<int>(setup.code.size()),
                                                 setup.timer > 0 ? Format::Float(setup.timer) : "");
    // Points at the label in the scene, not at the local struct, so it stays valid after this
    // function returns.
    bomb->timerText = &display.timer;
    bomb->bombTimer = setup.timer;
    for (size_t i = 0; i < setup.code.size(); ++i)
        bomb->Code.push_back({std::string(1, setup.code[i]), display.digits[i]});
    return *bomb;
}

// A keypad of the digits 1 to 9 on the bomb's face: rows at heights 0.95, 0.75 and 0.55, columns at -0.25, 0
// and 0.25.
void Keypad(BombManager& bomb, GameObject& body) {
    // Counts from 1, hence the digit - 1 in both sums: the remainder by 3 picks the column and the
    // quotient the row. Digit 6 gives remainder 2 and quotient 1, so it sits at x 0.25, y 0.75.
    for (int digit = 1; digit <= 9; ++digit) {
        const float x = -0.25f + 0.25f * static_cast<float>((digit - 1) % 3);
        const float y = 0.95f - 0.2f * static_cast<float>((digit - 1) / 3);
        GameObject& key = Tappable("key" + std::to_string(digit), {x, y, 0}, {0.18f, 0.15f, 0.05f}, body);
        auto* button = key.Add<BombWire>();
        // A one-character string, the same form in which BombRig stores the digits of the code.
        button->codeNo = std::to_string(digit);
        bomb.codeNo.push_back(button);
    }
}

void AllowSwipes() {
    // Looks in the scene for the input manager and does nothing if there is none.
    if (auto* input = Scenes::FindFirst<InputManager>()) input->allowSwipe = true;
}

// An entry with a delay and no listeners yet. Callers assign the whole list first and then add
// listeners by index, since assigning it again would drop those already added.
DelayEvent At(float seconds) {
    DelayEvent entry;
    entry.delayTime = seconds;
    return entry;
}

}  // namespace

// The player swipes the door card, the door lifts, three wires are cut in order, and then the code
// is punched. The sapper takes the bomb away if it goes well.
void BuildBombDisposal() {
    const LevelFrame level = BuildLevelFrame({.progressSteps = 1, .cameras = {kBombCloseUp, kWideShot}});
    // This level opens with a swipe; the other two are played with taps and do not ask for this.
    AllowSwipes();
    UIManager& hud = level.hud;
    const DrillStages drill = BriefingThenDrill(level, "bombStage");
    Prop("briefingBoard", {0, 1, 1}, drill.stages.stagesRef[0].stageRef.Get());
    BombManager& bomb = BombRig(drill.drill, {.timer = 40, .code = "2583"});
    GameObject& body = *bomb.bombObject;
    bomb.doorSwipe = true;
    bomb.isMultistageBomb = true;
    // Three wires come before the halfway point, and three wires plus four digits make the seven
    // steps below. A change to the wires or the code must be carried into both numbers and the HUD
    // rows.
    bomb.midStageChange = 3;
    bomb.noOfExecution = 7;
    bomb.midLevelAudio = &SourceWith("midLevelAudio", &kHalfwayClip, &drill.drill);

    // Red, blue, green from left to right, cut in that order.
    const std::array<const char*, 3> wires{"redWire", "blueWire", "greenWire"};
    for (size_t i = 0; i < wires.size(); ++i) {
        const float x = -0.3f + 0.3f * static_cast<float>(i);
        GameObject& wire = Tappable(wires[i], {x, 1.35f, 0}, {0.2f, 0.12f, 0.05f}, body);
        auto* part = wire.Add<BombWire>();
        part->wireAnchor = &Prop("wireAnchor", {x, 1.35f, -0.05f}, &wire);
        part->indicator = &Prop("indicator", {x, 1.45f, -0.05f}, &wire);
        // Go by the objects, not the field names: cutWire holds the whole wire seen at the start,
        // and uncutWire the loose ends, hidden for now. In the HUD rows it is the other way round,
        // with unCutWire as the open row.
        part->cutWire = &Prop("wireWhole", {x, 1.35f, 0}, &wire);
        part->uncutWire = &Hidden(Prop("wireEnds", {x, 1.35f, 0}, &wire));
        bomb.bombWire.push_back(part);
    }
    Keypad(bomb, body);
    BuildRows(*hud.wireCutingPanel, bomb, 0, {"RED", "BLUE", "GREEN"});
    // These labels and the halfway hint spell out the code by hand, so they must be changed along
    // with the string given to BombRig.
    BuildRows(*hud.bombCodePanel, bomb, 3, {"2", "5", "8", "3"});

    // The bomb is carried off by the sapper once it is safe, or thrown clear before it blows.
    GameObject& sapper = Prop("bombCarrier", {0.8f, 1, 0.3f}, &drill.drill);
    bomb.removeBombBool = true;
    bomb.parentObject = &sapper.GetTransform();
    bomb.delayInParentingSuccess = 0.5f;
    bomb.delayInParentingFail = 0.3f;
    bomb.bombEndPos = &Prop("bombEndPos", {6, 0, 8}, &drill.drill).GetTransform();
    bomb.bombJumpPower = 3;
    bomb.bombDuration = 1;
    // Relies on BombRig having added the bystander; front() on an empty list would be undefined.
    bomb.othereAnimator = bomb.anim.front();

    GameObject& door = Prop("bunkerDoor", {0, 1, -0.6f}, &drill.drill);
    // The door takes 0.5 seconds to rise and the second entry waits 0.6, so the wires are not open
    // to taps until the door is out of the way.
    bomb.swipeDownEvents = {At(0), At(0.6f)};
    bomb.swipeDownEvents[0].DelayEvents.Add(
        &door, [&door] { Tween::MoveAxis(door.GetTransform(), Axis::Y, 3.5f, 0.5f).SetEase(Ease::Linear); });
    bomb.swipeDownEvents[0].DelayEvents.Add(&hud, &UIManager::DisableTutorial);
    EventList& open = bomb.swipeDownEvents[1].DelayEvents;
    // Hands the input over from swiping to tapping: the tap handler goes in and the swipe handler
    // comes out in the same step.
    open.Add(&bomb, &BombManager::AssignTapFunction);
    open.Add(&bomb, &BombManager::UnsubscribeSwipeDown);
    open.Add(&hud, [&hud] {
        hud.wireCutingPanel->SetActive(true);
        hud.bombCodePanel->SetActive(true);
        hud.WireIndicater->SetActive(true);
        hud.ShowTutorial(true, "Cut the red wire, then the blue, then the green");
    });
    bomb.MidlevelEvent.Add(&hud, [&hud] { hud.ShowTutorial(true, "Wires done. Punch 2 5 8 3"); });
    bomb.EndEvents.Add(&hud, [&hud] { hud.ShowTutorial(true, "Bomb defused!"); });
    bomb.FailEndEvents.Add(&hud, [&hud] { hud.ShowTutorial(true, "Get down!"); });
    // Longer than the 0.5 set for parenting the bomb to the sapper. If it were shorter, he could
    // walk off before the bomb was attached to him.
    bomb.successEvent = {At(1)};
    bomb.successEvent[0].DelayEvents.Add(&sapper, [&sapper] {
        Tween::Move(sapper.GetTransform(), {4, 1, 6}, 2).SetEase(Ease::Linear);
    });

    // The countdown starts with the stage, before the card.
    LevelManager::StageInformation& stage = drill.stages.stagesRef[1];
    stage.DelaySequenceEvents = {At(0.5f)};
    stage.DelaySequenceEvents[0].DelayEvents.Add(&bomb, &BombManager::StartTimer);
    stage.DelaySequenceEvents[0].DelayEvents.Add(
        &hud, [&hud] { hud.ShowTutorial(true, "Swipe the door card down"); });
}

// Has no countdown: the rig gets no timer and the stage never starts one. The player opens two
// lids and then punches the code.
void BuildKeypadLock() {
    const LevelFrame level = BuildLevelFrame({.progressSteps = 1, .cameras = {kBombCloseUp, kWideShot}});
    UIManager& hud = level.hud;
    const DrillStages drill = BriefingThenDrill(level, "keypadStage");
    Prop("armoury", {0, 1, 3}, drill.stages.stagesRef[0].stageRef.Get());
    BombManager& bomb = BombRig(drill.drill, {.code = "1739"});
    bomb.diffusiveMethode = DiffusiveMethode::PunchCode;
    bomb.reset = true;
    bomb.hasKey = true;
    // Two for the lids and, below, four for the digits. Unlike in the disposal level, the second
    // number does not include the steps before the halfway point.
    bomb.midStageChange = 2;
    bomb.noOfExecution = 4;
    bomb.haveToBlast = false;
    Keypad(bomb, *bomb.bombObject);
    // Blank labels keep the code off the HUD, but there must still be one for each digit, as their
    // number decides how many rows are made.
    BuildRows(*hud.bombCodePanel, bomb, 0, {"", "", "", ""});
    // Two lids over the keypad's halves, each held by a latch; the lids sit in front of the keys.
    for (const float x : {-0.15f, 0.15f}) {
        // The lids meet at x 0 and reach out to 0.3 on either side. At z -0.1 they are nearer the
        // camera than the keys at z 0, so a tap on a covered key meets the lid first.
        GameObject& lid = Tappable(x < 0 ? "lidLeft" : "lidRight", {x, 0.75f, -0.1f}, {0.3f, 0.6f, 0.02f},
                                   *bomb.bombObject);
        lid.Add<BombWire>();
        Prop(x < 0 ? "latchLeft" : "latchRight", {x, 0.75f, -0.12f}, &lid);
    }
    bomb.MidlevelEvent.Add(&hud, [&hud] { hud.ShowTutorial(true, "Lids open. Punch the code"); });
    // No stage follows the keypad, so success itself brings up the level end panel.
    bomb.EndEvents.Add(&hud, [&hud] {
        hud.ShowTutorial(true, "Unlocked!");
        hud.playConfitty = true;
        hud.ShowLevelEndPanel(1.5f);
    });
    LevelManager::StageInformation& stage = drill.stages.stagesRef[1];
    stage.DelaySequenceEvents = {At(0.5f)};
    stage.DelaySequenceEvents[0].DelayEvents.Add(&hud, [&hud] {
        hud.bombCodePanel->SetActive(true);
        // Sets full size as well as switching the panel on, so it shows properly whatever scale it
        // had before.
        hud.bombCodePanel->GetTransform().SetLocalScale(Vector3::One());
        hud.ShowTutorial(true, "Tap both lids open");
    });
}

// Uses the rig for its cutter and countdown, with no code and so no digit labels. Cutting the
// fence leads to a third stage instead of a message on the spot.
void BuildFenceBreach() {
    const LevelFrame level = BuildLevelFrame({.progressSteps = 1, .cameras = {kBombCloseUp, kWideShot}});
    UIManager& hud = level.hud;
    const DrillStages drill = BriefingThenDrill(level, "fenceStage");
    Prop("perimeter", {0, 0, 5}, drill.stages.stagesRef[0].stageRef.Get());
    BombManager& bomb = BombRig(drill.drill, {.timer = 30});
    bomb.diffusiveMethode = DiffusiveMethode::FenceWire;
    GameObject& fence = Prop("fence", {0, 1, 0.02f}, &drill.drill);
    bomb.fence = fence.Add<SkinnedMeshRenderer>();
    // Four points at the corners of the cut, one blend shape each.
    const std::array<Vector3, 4> points{
        {{-0.3f, 1.3f, 0}, {0.3f, 1.3f, 0}, {-0.3f, 0.7f, 0}, {0.3f, 0.7f, 0}}};
    // Top left, top right, bottom left, bottom right: a square 0.6 wide around the middle of the
    // fence.
    for (size_t i = 0; i < points.size(); ++i)
        bomb.cuttingPoints.push_back(
            &Tappable("cuttingPoint" + std::to_string(i), points[i], {0.15f, 0.15f, 0.05f}, fence));
    // Must be added before the stage references below are taken: entry 2 does not exist until
    // then, and growing the list could move the earlier entries.
    GameObject& yard = AddStage(drill.stages, "yardBeyond");
    Prop("assaultCourse", {0, 0, 8}, &yard);
    // Stops the countdown before moving on, so its 30 seconds cannot run out while the player is
    // already in the yard.
    bomb.fenceCuttingEvent.Add(&bomb, &BombManager::StopTimer);
    bomb.fenceCuttingEvent.Add(&drill.stages, &LevelManager::NextStage);
    LevelManager::StageInformation& fenceStage = drill.stages.stagesRef[1];
    fenceStage.DelaySequenceEvents = {At(0.5f)};
    fenceStage.DelaySequenceEvents[0].DelayEvents.Add(&bomb, &BombManager::StartTimer);
    fenceStage.DelaySequenceEvents[0].DelayEvents.Add(
        &hud, [&hud] { hud.ShowTutorial(true, "Cut the fence at its four points"); });
    // Through the fence the level ends.
    LevelManager::StageInformation& yardStage = drill.stages.stagesRef[2];
    // The message shows at once, and the second entry gives it a second on screen before the level
    // moves on.
    yardStage.DelaySequenceEvents = {At(0), At(1)};
    yardStage.DelaySequenceEvents[0].DelayEvents.Add(
        &hud, [&hud] { hud.ShowTutorial(true, "Through the fence!"); });
    yardStage.DelaySequenceEvents[1].DelayEvents.Add(&drill.stages, &LevelManager::NextStage);
}

}  // namespace drillmoor
