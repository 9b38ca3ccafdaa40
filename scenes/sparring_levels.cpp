/*
 * Builds two minigame levels, a boxing bout and a lock puzzle, on the same skeleton. A level frame
 * comes first, then BriefingThenDrill supplies two stages: scenery goes under the first, and the
 * minigame component with its props under the second. From there control runs through events, as
 * the talks and the puzzle's end call back into the HUD to prompt the player and show the end
 * panel.
 */
#include <array>
#include <string>
#include <vector>

#include "minigames/boxing_click.h"
#include "minigames/lock_puzzle.h"
#include "scenes/minigame_kit.h"
#include "scenes/minigame_levels.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

// The components are given the addresses of these clips, so the clips live at namespace scope and
// outlast the build functions.
const AudioClip kPunch{"Punch", 0.3f};
const AudioClip kHitMale{"HitMale", 0.4f};
const AudioClip kHitFemale{"HitFemale", 0.4f};
const AudioClip kBellEnd{"BoutBell", 1.5f};
const AudioClip kBreakTalk{"KeepYourGuardUp", 2};
const AudioClip kGoodFightTalk{"GoodFight", 2};

// Names the states by number: blow 2 adds "2" and "2 Fail", and both lead back to Guard. Code that
// plays a blow has to use exactly these strings, including the space before Fail.
AnimatorController Boxer(const char* name) {
    AnimatorController boxer{.name = name, .states = {{.name = "Guard", .length = 1, .loop = true}}};
    for (int blow = 1; blow <= 4; ++blow) {
        const std::string thrown = std::to_string(blow);
        boxer.states.push_back({.name = thrown, .length = 0.4f});
        boxer.states.push_back({.name = thrown + " Fail", .length = 0.4f});
        boxer.transitions.push_back({.from = thrown, .to = "Guard", .exitTime = 1});
        boxer.transitions.push_back({.from = thrown + " Fail", .to = "Guard", .exitTime = 1});
    }
    // No transition leaves KnockOut and it does not loop, so a beaten boxer is not sent back to
    // Guard by the controller.
    boxer.states.push_back({.name = "KnockOut", .length = 2});
    return boxer;
}

const AnimatorController kPlayerBoxer = Boxer("PlayerBoxer");
const AnimatorController kPartnerBoxer = Boxer("PartnerBoxer");

constexpr CameraPose kRingView{{0, 1.7f, -2.5f}, {0, 1.4f, 1}};
constexpr CameraPose kLockView{{0, 1, -1.5f}, {0, 1, 0}};

}  // namespace

void BuildSparring() {
    const LevelFrame level = BuildLevelFrame({.progressSteps = 1, .cameras = {kRingView}});
    UIManager& hud = level.hud;
    const DrillStages drill = BriefingThenDrill(level, "ringStage");
    Prop("boxingRing", {0, 0, 1}, drill.stages.stagesRef[0].stageRef.Get());
    GameObject& stage = drill.drill;
    auto* bout = stage.Add<BoxingClick>();
    bout->playerAnimator = &Animated("playerBoxer", {0, 0, 0}, kPlayerBoxer, &stage);
    bout->enemyAnimator = &Animated("partnerBoxer", {0, 0, 1.2f}, kPartnerBoxer, &stage);
    bout->delayInClick = 0.3f;
    bout->delayInNpcHit = 1.5f;
    bout->delayInRepeatingHit = 2;
    // Effects stand at the boxers' own x and z: hits at a height of 1.5, falls at floor level.
    bout->playerHitParticle = &Effect("playerHitParticle", {0, 1.5f, 0}, 0.3f, &stage);
    bout->enemyHitParticle = &Effect("enemyHitParticle", {0, 1.5f, 1.2f}, 0.3f, &stage);
    bout->playerFallDownParticle = &Effect("playerFallDownParticle", {0, 0, 0}, 1, &stage);
    bout->enemyFallDownParticle = &Effect("enemyFallDownParticle", {0, 0, 1.2f}, 1, &stage);
    // Both boxers' sources start without a clip; the punch and hit clips are handed to the bout
    // separately below. Only the end source carries its clip from the start.
    bout->playerAudioSource = &SourceWith("playerAudioSource", nullptr, &bout->playerAnimator->Owner());
    bout->enemyAudioSource = &SourceWith("enemyAudioSource", nullptr, &bout->enemyAnimator->Owner());
    bout->punchingAudio = &kPunch;
    bout->maleGettingHit = &kHitMale;
    bout->femaleGettingHit = &kHitFemale;
    bout->endAudio = &SourceWith("endAudio", &kBellEnd, &stage);

    // The health bars at the top of the screen.
    UiBuilder ui;
    ui.Canvas().name = "healthBars";
    // The bars' positions are 500 apart and each is 420 wide, which leaves a gap of 80 between
    // them.
    bout->playerHelathImage = ui.Picture("playerHelathImage", {290, 1620, 420, 50}).Get<Image>();
    bout->enemyHealthImage = ui.Picture("enemyHealthImage", {790, 1620, 420, 50}).Get<Image>();

    // At half health the coach calls a break; the last punch brings his word on the fight, and the end.
    GameObject& coach = Prop("coach", {1.5f, 0, 0.5f}, &stage);
    DialougeManager& halfway = OneLineTalk("breakTalk", "Keep your guard up!", kBreakTalk, coach);
    // The callback runs long after this function returns, so the local pointer is copied.
    // Capturing hud by reference is sound because hud is itself a reference and the closure binds
    // to the UIManager, not to a local.
    halfway.EndEvents[0].DelayEvents.Add(bout, [bout, &hud] {
        bout->AssignInput();
        hud.ShowTutorial(true, "Finish him!");
    });
    DialougeManager& last = OneLineTalk("goodFightTalk", "Good fight, recruit.", kGoodFightTalk, coach);
    last.EndEvents[0].DelayEvents.Add(&hud, [&hud] { hud.ShowLevelEndPanel(1); });
    bout->hasAChat = true;
    // The thresholds run downwards, 0.5 before 0.15, so the break is listed ahead of the closing
    // talk.
    bout->chatInformationps = {{.progressAfterItHasToStop = 0.5f, .dialougeManager = &halfway},
                               {.progressAfterItHasToStop = 0.15f, .dialougeManager = &last}};
    LevelManager::StageInformation& ring = drill.stages.stagesRef[1];
    // The entry has to exist before index 0 is used below; resizing to 1 also drops any entries
    // beyond the first.
    ring.DelaySequenceEvents.resize(1);
    ring.DelaySequenceEvents[0].DelayEvents.Add(&hud, [&hud] { hud.ShowTutorial(true, "Tap to punch"); });
}

void BuildLockPick() {
    const LevelFrame level = BuildLevelFrame({.progressSteps = 1, .cameras = {kLockView}});
    UIManager& hud = level.hud;
    const DrillStages drill = BriefingThenDrill(level, "lockStage");
    Prop("armouryDoor", {0, 1, 0.5f}, drill.stages.stagesRef[0].stageRef.Get());
    GameObject& stage = drill.drill;
    auto* lock = stage.Add<LockPuzzle>();
    lock->lockBody = &Prop("lockBody", {0, 1, 0.1f}, &stage);
    // Three rings facing the camera, each spinning about its own up axis, which points at the camera; a
    // ring rests with its mark up and is set with its mark down, half a turn on.
    for (int i = 0; i < 3; ++i) {
        // For i = 0, 1, 2 the rings sit at x = -0.3, 0 and 0.3, centred on the lock's body.
        GameObject& ring = Prop("lockRing" + std::to_string(i), {0.3f * static_cast<float>(i - 1), 1, 0},
                                lock->lockBody.Get());
        ring.GetTransform().SetEulerAngles({-90, 0, 0});
        // Added after the ring is turned, 0.1 above its centre. If the ring were turned with the
        // mark already on it, the mark would swing round to the front and no longer start at the
        // top.
        Prop("mark", {0.3f * static_cast<float>(i - 1), 1.1f, 0}, &ring);
        lock->lockParts.push_back(&ring);
    }
    lock->StartEvents.Add(&hud, [&hud] { hud.ShowTutorial(true, "Tap when the mark points down"); });
    lock->EndEvents.Add(&hud, [&hud] {
        hud.ShowTutorial(true, "Lock open!");
        // Set before the panel is asked for, so the flag is already true when that call runs.
        hud.playConfitty = true;
        hud.ShowLevelEndPanel(1.5f);
    });
}

}  // namespace drillmoor
