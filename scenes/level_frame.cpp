/*
 * Assembles the objects a level shares and wires how it starts and ends. BuildLevelFrame creates
 * the components, has the HUD built, then hands back references to all of them in one LevelFrame.
 * A level passes that frame to one of the two EndLevel functions, which subscribe to the events of
 * the start overlay and of the confirm button. From there control runs through events: the level
 * starts, the confirm button slides in, and pressing it fills the progress bar and brings up the
 * end panel.
 */
#include "scenes/level_frame.h"

#include <string>

#include "core/input_manager.h"
#include "core/level_progression.h"
#include "scenes/customization_panel_hud.h"
#include "scenes/level_hud.h"
#include "scenes/rank_hud.h"
#include "scenes/scene_resources.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr float kEndPanelDelay = 1;
constexpr float kConfirmOfferDelay = 0.5f;
constexpr float kConfirmOffered = 10;
// Same value as kConfirmAway in level_hud.cpp, where the button is first placed. Change both
// together, or a withdrawn button comes to rest somewhere other than where it began.
constexpr float kConfirmAway = 400;
constexpr float kConfirmSlide = 0.1f;
constexpr float kProgressFill = 0.3f;

CameraManager& CameraList(const std::vector<CameraPose>& poses) {
    auto* list = GameObject::Create("cameraManager")->Add<CameraManager>();
    for (size_t i = 0; i < poses.size(); ++i) {
        GameObject& camera = CameraAt("cameras" + std::to_string(i), poses[i].position, poses[i].target);
        camera.SetActive(i == 0);
        list->cameras.push_back(&camera);
    }
    // With no poses the list stays empty and activeCam is left as it was, but the sun is still
    // created.
    if (!list->cameras.empty()) list->activeCam = list->cameras.front();
    list->directionLight = &Sun("directionLight", {50, -30, 0});
    return *list;
}

void Confetti(GameManager& game) {
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -2.5f : 2.5f;
        game.confittyParticle.push_back(&Effect("confittyParticle" + std::to_string(side), {x, 3, 4}, 2.5f));
    }
    game.confittyAudio = &Sound("confittyAudio", resource::kConfettiClip);
}

// The overlay's own timing: the hand shows with the overlay and goes when the level starts.
StartingSequeance& TapToStart(UIManager& hud) {
    // The component goes on the parent of tapToStartUi, so the HUD must already be built with that
    // nesting.
    auto* start = hud.tapToStartUi->GetTransform().Parent()->Owner().Add<StartingSequeance>();
    start->StartEvent.Add(&hud, [&hud] { hud.ShowTutorial(false, {}); });
    start->EndEvents.Add(&hud, &UIManager::DisableTutorial);
    return *start;
}

// The later layers' parts of the HUD.
HudParts LevelHudParts() {
    return {.rankBar = AddRankBar,
            .rankPanels = BuildRankPanels,
            .characterCustomizationPanel = BuildCustomizationPanel};
}

}  // namespace

LevelFrame BuildLevelFrame(const LevelSetup& setup) {
    auto* game = GameObject::Create("GameManager")->Add<GameManager>();
    auto* input = GameObject::Create("InputManager")->Add<InputManager>();
    auto* progression = GameObject::Create("LevelProgression")->Add<LevelProgression>();
    UIManager& hud = BuildLevelHud(setup.progressSteps, LevelHudParts());
    CameraManager& cameras = CameraList(setup.cameras);
    game->cameraManager = &cameras;
    Confetti(*game);
    return {*game, hud, TapToStart(hud), cameras, *input, *progression};
}

void OfferConfirm(UIManager& hud, const std::string& prompt) {
    hud.ShowTutorial(true, prompt);
    Tween::AnchorMoveAxis(*hud.confirmButton, Axis::X, kConfirmOffered, kConfirmSlide);
}

void WithdrawConfirm(UIManager& hud) {
    Tween::AnchorMoveAxis(*hud.confirmButton, Axis::X, kConfirmAway, kConfirmSlide);
}

void EndLevelOnConfirm(const LevelFrame& level, const std::string& prompt) {
    UIManager& hud = level.hud;
    level.start.endEventDelay = kConfirmOfferDelay;
    // The prompt is captured by value because the handler runs long after this function has
    // returned.
    level.start.EndEventDelay.Add(&hud, [&hud, prompt] { OfferConfirm(hud, prompt); });
    EndLevelWhenConfirmed(level);
}

void EndLevelWhenConfirmed(const LevelFrame& level) {
    UIManager& hud = level.hud;
    // The HUD has already bound OnClickConfirmButton to this button, and these handlers are added
    // beside it. EndLevelOnConfirm calls this function itself, so a level needs one of the two.
    EventList& onConfirm = hud.confirmButton->Owner().Get<Button>()->onClick;
    onConfirm.Add(&hud, &UIManager::DisableTutorial);
    onConfirm.Add(&hud, [&hud] {
        hud.FillProgressBar(kProgressFill);
        hud.TurnOnConfitty(false);
        hud.ShowLevelEndPanel(kEndPanelDelay);
    });
}

}  // namespace drillmoor
