// Level 44, the kit inspection: a level that can be lost.

#include <memory>
#include <string>

#include "scenes/core_level_kit.h"
#include "scenes/core_levels.h"
#include "scenes/level_frame.h"
#include "scenes/scene_resources.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr Vector3 kSergeantStart{-5, 0, 3};
constexpr Vector3 kSergeantAtRecruit{1, 0, 3};
// The sergeant's walk down the line: the recruit's kit must be laid out before he arrives.
constexpr float kInspectionWalk = 4;
constexpr float kWonPanelDelay = 1;

struct Inspection {
    bool over = false;
};

void BuildLine() {
    Prop("inspectionLine", {0, 0, 4});
    for (int recruit = 0; recruit < 4; ++recruit)
        Prop("cot" + std::to_string(recruit), {-3.f + 2.f * static_cast<float>(recruit), 0, 4});
}

// Laid out in time, the level is won; the sergeant arriving first loses it, and the way on is the end
// panel's claim or a retry of the whole inspection.
void Judge(UIManager& hud, GameObject& retry, Inspection& inspection, bool inTime) {
    if (inspection.over) return;
    inspection.over = true;
    hud.DisableTutorial();
    if (inTime) {
        hud.EnableSuccessEndText();
        hud.TurnOnConfitty(false);
        hud.ShowLevelEndPanel(kWonPanelDelay);
        return;
    }
    WithdrawConfirm(hud);
    hud.EnableFailEndText();
    hud.ShowTutorial(true, "Too slow, recruit!");
    hud.ShowLevelEndPanel();
    retry.SetActive(true);
}

}  // namespace

void BuildInspectionLevel() {
    const LevelFrame level = BuildLevelFrame({.progressSteps = 1, .cameras = {{{0, 3, -5}, {0, 1, 4}}}});
    UIManager& hud = level.hud;
    BuildLine();
    GameObject& sergeant =
        Character("inspectingSergeant", kSergeantStart, resource::kRecruitAnimator).Owner();
    UiBuilder ui;
    GameObject& retry = Hidden(CaptionedPress(ui, "retryButton", {540, 1150, 420, 130}, "RETRY"));
    OnClick(retry, &level.game, &GameManager::ReloadLevel);

    // Played again from a later level, the inspection is a rehearsal: its claim returns to the level the
    // recruit is on.
    level.start.StartEvent.Add(&level.game, [&game = level.game] {
        game.dontCountInLevelOrder = StoredLevelNo() > kInspectionLevel;
    });
    auto inspection = std::make_shared<Inspection>();
    level.start.EndEvents.Add(
        &hud, [&hud] { OfferConfirm(hud, "Lay out your kit and tap DONE before the sergeant reaches you"); });
    level.start.EndEvents.Add(&sergeant, [&hud, &sergeant, &retry, inspection] {
        Tween::Move(sergeant.GetTransform(), kSergeantAtRecruit, kInspectionWalk)
            .SetEase(Ease::Linear)
            .OnComplete([&hud, &retry, inspection] { Judge(hud, retry, *inspection, false); });
    });
    // The sergeant stops at a kit laid out in time.
    OnClick(hud.confirmButton->Owner(), &hud, [&hud, &retry, &sergeant, inspection] {
        Tween::Kill(sergeant.GetTransform());
        Judge(hud, retry, *inspection, true);
    });
}

}  // namespace drillmoor
