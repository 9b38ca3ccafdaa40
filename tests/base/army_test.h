#pragma once
// Tests of the army's parts: open ground, the base HUD and the formation manager with one formation of each
// kind, and unit buildings the test lays out itself (none is bought: each stands unlocked).

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/battle_unit_production_manager.h"
#include "base/ideal_ui_manager.h"
#include "base/troop_placement_manager.h"
#include "scenes/base_buildings.h"
#include "scenes/base_scene.h"
#include "scenes/world_builder.h"
#include "tests/base/base_test.h"

namespace drillmoor::testing {

class ArmyTest : public BaseTest {
  protected:
    static FormationInfo Formation(const char* name, engine::Vector3 at, int perRow, int capacity,
                                   std::vector<engine::Template> templates) {
        FormationInfo formation;
        formation.formationName = name;
        formation.membersInARow = perRow;
        formation.spaceBetweenTroops = 1;
        formation.spaceBetweenRows = 2;
        formation.maxPlayersInFormation = capacity;
        formation.formationPos = &Prop(name, at).GetTransform();
        formation.prefabVariationOfUnits = std::move(templates);
        return formation;
    }

    // The scene: `build` runs after the manager is made and before anything becomes active.
    void StartArmy(const std::function<void()>& build = {}) {
        StartBase([this, build] {
            OpenGround();
            hud = &BuildBaseHud();
            army = engine::GameObject::Create("TroopPlacementManager")->Add<TroopPlacementManager>();
            army->troopFormations.push_back(
                Formation("troops", {-30, 0, 30}, 4, troopCapacity, TrainedTroops()));
            army->tankFormations.push_back(
                Formation("tanks", {0, 0, 30}, 3, 3, {engine::Templates::Find(base_template::kTank)}));
            army->jeepFormations.push_back(
                Formation("jeeps", {10, 0, 30}, 3, 3, {engine::Templates::Find(base_template::kJeep)}));
            army->jetFormations.push_back(
                Formation("jets", {20, 0, 30}, 2, 2, {engine::Templates::Find(base_template::kJet)}));
            army->shipFormation.push_back(
                Formation("ships", {30, 0, 30}, 2, 2, {engine::Templates::Find(base_template::kShip)}));
            army->minBattleRequirementCount = 9;
            army->battleTriggerArea = &Prop("battleArea", {0, 0, -30});
            if (build) build();
        });
    }
    // Past the formations' restore.
    void Settle() { StepSeconds(0.25); }

    // An unlocked unit building of type T.
    template <class T>
    T& UnitBuilding(const char* prefix, engine::Vector3 at, const UnitPlan& plan) {
        auto& building =
            BuildPurchasable<T>({.prefix = prefix, .at = at, .pad = at + engine::Vector3{0, 0, -4}});
        building.isAlreadyUnlocked = true;
        FitUnitProduction(building, plan);
        return building;
    }

    // A finished unit of that template, standing at `at`.
    static engine::GameObject& Unit(const char* templatePath, engine::Vector3 at = {}) {
        return *engine::Spawn(engine::Templates::Find(templatePath), at);
    }
    static engine::GameObject& Troop(WeaponType weapon, engine::Vector3 at = {}) {
        return *engine::Spawn(TrainedTroops()[static_cast<size_t>(weapon)], at);
    }

    int troopCapacity = 12;
    IdealUIManager* hud = nullptr;
    TroopPlacementManager* army = nullptr;
};

}  // namespace drillmoor::testing
