/*
 * Registers the base scene with its clips and templates. The scene's builder lays the ground, then
 * passes one BaseScene through the area builders, so that later areas can use what earlier ones
 * left in it.
 */
#include "scenes/base_scene.h"

#include "base/character_movement_manager.h"
#include "base/ideal_ui_manager.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

void Ground() {
    auto* ground = Prop("baseGround", {0, -0.5f, 2}).Add<BoxCollider>();
    ground->size = {44, 1, 44};
    ground->walkable = true;
    CameraAt("baseCamera", {0, 24, -22}, {0, 0, 0});
    Sun("baseSun", {50, -30, 0});
}

void BuildBase() {
    Ground();
    IdealUIManager& hud = BuildBaseHud();
    BaseScene base{hud, BuildBaseAvatar(hud), {}, nullptr, {}};
    BuildProductionYard(base);
    BuildArmy(base);
    // Has to come before the troop training, which looks up the jeep and tank buildings by prefix
    // and silently skips one it does not find.
    BuildVehicleYard(base);
    BuildTroopTraining(base);
    BuildRecruitment(base);
    BuildCashArea(base);
    BuildTrainingSpots(base);
    BuildCamp(base);
}

}  // namespace

void AddBaseScene(BuildList& builds) {
    builds.AddResource("Audio/Base Coins", AudioClip{"Base Coins", 1.2f});
    builds.AddResource("Audio/Base Footsteps", AudioClip{"Base Footsteps", 0.8f});
    builds.AddResource("Audio/Base Gunfire", AudioClip{"Base Gunfire", 0.4f});
    AddBaseTemplates(builds);
    builds.AddScene("Ideals V3", BuildBase);
}

}  // namespace drillmoor
