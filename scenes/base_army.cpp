// The army: the parade ground of the troops, the lines of jeeps and tanks, the airstrip and the harbour, the
// battle area that opens once the base has enough troops, and two controls that lay every place out and clear
// it again.

#include <string>
#include <vector>

#include "base/ideal_ui_manager.h"
#include "base/troop_placement_manager.h"
#include "scenes/base_scene.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

struct FormationPlan {
    const char* name;
    Vector3 at;
    int perRow;
    float spacing;
    int capacity;
    std::vector<Template> templates;
};

FormationInfo Formation(const FormationPlan& plan, GameObject& army) {
    FormationInfo formation;
    formation.formationName = plan.name;
    formation.membersInARow = plan.perRow;
    formation.spaceBetweenTroops = plan.spacing;
    formation.spaceBetweenRows = plan.spacing;
    formation.maxPlayersInFormation = plan.capacity;
    formation.formationPos = &Prop(plan.name, plan.at, &army).GetTransform();
    formation.prefabVariationOfUnits = plan.templates;
    return formation;
}

// Hidden until the formations stand and show whether the base is ready.
GameObject& BattleArea() {
    GameObject& area = Hidden(Prop("battleArea", {9, 0, -7}));
    area.tag = "BattleTrigger";
    auto* box = area.Add<BoxCollider>();
    box->isTrigger = true;
    box->size = {3, 2, 3};
    box->center = {0, 1, 0};
    Shown("battleAreaMarker", {9, 0, -7}, {"BattleFlag"}, &area);
    return area;
}

void LayoutControls(TroopPlacementManager& army) {
    UiBuilder ui;
    GameObject& show = ui.Press("showPlacesButton", {140, 780, 220, 100});
    ui.Label("showPlacesCaption", {140, 780, 200, 70}, "SHOW PLACES", &show);
    OnClick(show, &army, &TroopPlacementManager::SpawnAllTroop);
    GameObject& clear = ui.Press("clearPlacesButton", {140, 900, 220, 100});
    ui.Label("clearPlacesCaption", {140, 900, 200, 70}, "CLEAR PLACES", &clear);
    OnClick(clear, &army, &TroopPlacementManager::RemoveAllTroop);
}

}  // namespace

void BuildArmy(BaseScene& base) {
    GameObject& root = *GameObject::Create("TroopPlacementManager");
    auto* army = root.Add<TroopPlacementManager>();
    army->troopFormations.push_back(
        Formation({"Parade Ground", {-21, 0, 10}, 4, 1.2f, 12, TrainedTroops()}, root));
    army->tankFormations.push_back(
        Formation({"Tank Line", {-15.5f, 0, 20}, 3, 3, 3, {Templates::Find(base_template::kTank)}}, root));
    army->jeepFormations.push_back(
        Formation({"Jeep Line", {-21, 0, 20}, 2, 2.5f, 2, {Templates::Find(base_template::kJeep)}}, root));
    army->jetFormations.push_back(
        Formation({"Airstrip", {16, 0, 20}, 2, 4, 2, {Templates::Find(base_template::kJet)}}, root));
    army->shipFormation.push_back(
        Formation({"Harbour", {16, 0, -18}, 2, 4, 2, {Templates::Find(base_template::kShip)}}, root));
    // A new base has its eight riflemen: one more trained troop makes it ready for battle.
    army->minBattleRequirementCount = 9;
    army->battleTriggerArea = &BattleArea();
    army->battleTargetPos = &Prop("battleTargetPos", {0, 0, 22}, &root).GetTransform();
    army->jetTargetPos = &Prop("jetTargetPos", {16, 0, 23}, &root).GetTransform();
    // The battle button sends the vehicles on their charge as the map opens.
    base.hud.battleEvent.Add(army, &TroopPlacementManager::BattleCharge);
    LayoutControls(*army);
    base.army = army;
}

}  // namespace drillmoor
