// Level 41, the muster parade.

#include <string>

#include "core/level_info.h"
#include "core/spawn_levels.h"
#include "core/tutorial_manager.h"
#include "scenes/core_level_kit.h"
#include "scenes/core_levels.h"
#include "scenes/input_relay.h"
#include "scenes/level_frame.h"
#include "scenes/scene_resources.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr int kLevel = 41;
constexpr const char* kParadeGround = "LevelPrefeb/MusterParade";
constexpr Vector3 kPole{0, 0, 8};
constexpr float kColoursDown = 1;
constexpr float kColoursUp = 6;
// A whole hoist, foot to top, while the finger is held.
constexpr float kHoistSeconds = 3;
constexpr float kCardDelay = 0.3f;
constexpr float kBannerDelay = 0.1f;
constexpr float kPromptDelay = 0.5f;

// The level table's level object of this level: the parade ground with the squad drawn up on it.
GameObject* ParadeGround() {
    GameObject& ground = Prop("musterGround", {0, 0, 0});
    GameObject& squad = Prop("musterSquad", {0, 0, 5}, &ground);
    for (int recruit = 0; recruit < 6; ++recruit)
        Character("recruit" + std::to_string(recruit), {-2.5f + static_cast<float>(recruit), 0, 5},
                  resource::kRecruitAnimator)
            .GetTransform()
            .SetParent(&squad.GetTransform());
    return &ground;
}

// Held, the colours climb the pole at an even pace; let go, they stay where they are. At the top the level
// is done.
TutorialManager& Hoist(UIManager& hud, GameObject& colours) {
    auto* hoist = colours.Add<TutorialManager>();
    Transform& flag = colours.GetTransform();
    hoist->OnTap.Add(&colours, [&hud, &flag] {
        const float left = kColoursUp - flag.Position().y;
        if (left <= 0) return;
        Tween::Kill(flag);
        Tween::MoveAxis(flag, Axis::Y, kColoursUp, left / (kColoursUp - kColoursDown) * kHoistSeconds)
            .SetEase(Ease::Linear)
            .OnComplete([&hud] { OfferConfirm(hud, "The colours are up: tap DONE"); });
    });
    hoist->OnRelease.Add(&colours, [&flag] { Tween::Kill(flag); });
    return *hoist;
}

// The hoist listens to the finger once the level has started.
void HoistOnTouch(const LevelFrame& level, TutorialManager& hoist) {
    GameObject& relayObject = Hidden(*GameObject::Create("hoistTouch"));
    auto* relay = relayObject.Add<InputRelay>();
    relay->onTap.Add(&hoist, [&hoist] { hoist.OnTap.Fire(); });
    relay->onRelease.Add(&hoist, [&hoist] { hoist.OnRelease.Fire(); });
    level.start.EndEvents.Add(&relayObject, [&relayObject] { relayObject.SetActive(true); });
    level.start.endEventDelay = kPromptDelay;
    level.start.EndEventDelay.Add(
        &level.hud, [&hud = level.hud] { hud.ShowTutorial(true, "Press and hold to hoist the colours"); });
}

// Veterans of the base's first battle march under their own banner.
void Banners(const LevelFrame& level, UiBuilder& ui) {
    GameObject& veterans =
        Hidden(Caption(ui, "veteransBanner", {540, 1450, 900, 80}, "VETERANS OF THE FIRST BATTLE"));
    GameObject& recruits = Hidden(Caption(ui, "recruitsBanner", {540, 1450, 900, 80}, "RECRUITS ON PARADE"));
    level.progression.levelsUnlock.push_back({.levelNo = kLevel,
                                              .conditionNeedToCheck = "WonFirstBattle",
                                              .objectToEnable = {&veterans},
                                              .objectToDisable = {&recruits}});
    level.start.delayEventFunction = kBannerDelay;
    level.start.DelayEventInEvent.Add(&level.progression, &LevelProgression::CheckForLevelUnlock);
}

// A recruit on this parade for the first time gets the first orders, one who has been here the others.
void Orders(const LevelFrame& level, UiBuilder& ui) {
    GameObject& orders = ui.Node("paradeOrders", {540, 1360, 1000, 70});
    Hidden(
        Caption(ui, "firstParadeOrders", {540, 1360, 1000, 70}, "FIRST PARADE: HOIST THE COLOURS", &orders));
    Hidden(Caption(ui, "paradeAgainOrders", {540, 1360, 1000, 70}, "ON PARADE AGAIN: SMARTLY NOW", &orders));
    level.start.StartEvent.Add(&level.game,
                               [&game = level.game, &orders] { game.EndableObjectAccodingLevel(orders); });
}

// The assignment card opens over the start screen, which listens for the tap once the card is closed.
void AssignmentCard(const LevelFrame& level) {
    UIManager& hud = level.hud;
    StartingSequeance& start = level.start;
    start.haveAssigment = true;
    hud.PopUpPanel->GetInChildren<Text>(true)->text = "YOUR ASSIGNMENT: HOIST THE COLOURS";
    start.StartEvent.Add(&hud, [&hud] { hud.TurnOnPopUpUI(kCardDelay); });
    hud.popUpPanelButton->onClick.Add(&start, &StartingSequeance::RegisterEvent);
}

}  // namespace

void AddMusterResources(BuildList& builds) {
    builds.AddTemplate(kParadeGround, ParadeGround);
}

void BuildMusterLevel() {
    const LevelFrame level = BuildLevelFrame({.progressSteps = 1, .cameras = {{{0, 5, -10}, {0, 2, 6}}}});
    GameObject::Create("SpawnLevels")->Add<SpawnLevels>()->levelPrefabScript =
        Resources::Find<LevelPrefabScript>(resource::kLevelTable);
    Prop("flagPole", kPole);
    GameObject& colours = Prop("colours", kPole + Vector3{0.4f, kColoursDown, 0});
    UiBuilder ui;
    Banners(level, ui);
    Orders(level, ui);
    AssignmentCard(level);
    HoistOnTouch(level, Hoist(level.hud, colours));
    EndLevelWhenConfirmed(level);
}

}  // namespace drillmoor
