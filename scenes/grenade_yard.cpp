/*
 * Builds a yard where the player throws a limited number of grenades at soldiers and a truck. One
 * helper places the ground and the targets, another equips the thrower with his aiming line,
 * landing marker, grenade pictures and hint. The thrower stays disabled until the level's start
 * event enables him and shows the hint. Sand and targets are on separate layers, which the
 * thrower's two masks tell apart.
 */
#include <string>

#include "scenes/range_kit.h"
#include "scenes/strike_kit.h"
#include "scenes/strike_levels.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"
#include "shooting/animation_events.h"
#include "shooting/player_grande_projection.h"

namespace drillmoor {

using namespace engine;

namespace {

// Sets the number of grenades to throw and the number of pictures on the HUD, so there is one
// picture for each grenade.
constexpr int kGrenades = 3;
// The yard: sand on the map layer, two soldiers and a truck with its driver where the throw comes down, and a
// third soldier far off on the wall the grenades never reach.
void Yard() {
    // The box is one unit high and centred at y = -0.5, so its top lies at y = 0. It reaches from
    // z = -10 to z = 30.
    GameObject& sand = Prop("yardSand", {0, -0.5f, 10});
    sand.layer = kMapLayer;
    sand.Add<BoxCollider>()->size = {40, 1, 40};
    Soldier("yardSoldierLeft", {-0.7f, 1, 9.5f});
    Soldier("yardSoldierRight", {0.7f, 1, 9.5f});
    Vehicle& truck = EnemyVehicle({.name = "yardTruck", .at = {0, 0.75f, 11.5f}, .hits = 6, .pieces = 2});
    truck.Owner().tag = "Finish";
    truck.enableCount = true;
    // The driver, the smoke and the plate are children of the truck, so they move and hide with
    // it.
    Soldier("truckDriver", {0, 1, 11.5f}, &truck.Owner());
    Effect("truckSmoke", {0, 1.5f, 11.5f}, 2, &truck.Owner());
    GameObject::Create("truckPlate", &truck.Owner())->tag = "EditorOnly";
    Soldier("wallSoldier", {12, 3, 25});
}

PlayerGrandeProjection& Thrower(UIManager& hud) {
    Animator& soldier = Character("grenadier", {0, 0, 0}, resource::kThrowerAnimator);
    auto* grenades = soldier.Owner().Add<PlayerGrandeProjection>();
    auto* events = soldier.Owner().Add<AnimationEvents>();
    events->grenade = grenades;
    grenades->anim = &soldier;
    GameObject& hand = Prop("throwPoint", {0, 1.5f, 0.5f}, &soldier.Owner());
    hand.GetTransform().SetEulerAngles({45, 0, 0});
    grenades->startPoint = &hand.GetTransform();
    grenades->nadeProp = &Shown("handGrenade", {0.2f, 1.5f, 0.5f}, {"Grenade"}, &soldier.Owner()).Owner();
    grenades->objectToshoot = Templates::Find(resource::kGrenade);
    grenades->upPower = grenades->blastPower = 10;
    grenades->nadeToThrow = kGrenades;
    grenades->enemyDiedCount = 5;  // the soldier on the wall is out of reach
    grenades->showProgressBar = true;
    grenades->delayForPathDraw = 0.3f;
    grenades->haveReloading = true;
    grenades->reloadingTime = 2;
    // The first mask takes in the sand as well as the targets, the second the targets alone. The
    // sand has to stay on kMapLayer for the first to include it.
    grenades->CollidableLayers = Layers::Bit(kMapLayer) | Layers::Bit(kStrikeTargetLayer);
    grenades->layerMask = Layers::Bit(kStrikeTargetLayer);
    auto* arc = Prop("grenadeArc", {}).Add<LineRenderer>();
    arc->startWidth = arc->endWidth = 0.05f;
    arc->SetEnabled(false);
    grenades->lineRenderer = arc;
    // The marker lies 0.05 above the top of the sand, so the ground does not cover it.
    grenades->nadeDropPosIndicator = &Hidden(Prop("landingMarker", {0, 0.05f, 10}));
    grenades->audioSource = &Sound("pinPull", resource::kReloadClip, &soldier.Owner());
    UiBuilder ui;
    grenades->nadeDropPosImage = ui.Picture("landingMarkerImage", {980, 200, 80, 80}).Get<Image>();
    // The pictures stand in a row at x = 80, 150 and 220, stored in that order.
    for (int i = 0; i < kGrenades; ++i)
        grenades->nadeImages.push_back(
            &ui.Picture("nadeImage" + std::to_string(i), {80 + 70 * static_cast<float>(i), 1520, 60, 60}));
    grenades->tutorial =
        &Hidden(ui.Label("grenadeTutorial", {540, 700, 800, 80}, "Hold to aim, let go to throw"));
    grenades->endEventOnDisable.Add(&hud, [&hud] { hud.ShowTutorial(true, "Out of grenades"); });
    grenades->SetEnabled(false);  // until the level starts
    return *grenades;
}

}  // namespace

void BuildGrenadeYard() {
    const LevelFrame level = BuildLevelFrame({.progressSteps = 5, .cameras = {{{0, 4, -4}, {0, 0, 10}}}});
    Yard();
    PlayerGrandeProjection& grenades = Thrower(level.hud);
    level.start.EndEvents.Add(&grenades, [&grenades] {
        grenades.SetEnabled(true);
        grenades.tutorial->SetActive(true);
    });
}

}  // namespace drillmoor
