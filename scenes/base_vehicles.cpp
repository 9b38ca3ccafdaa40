// The vehicle yard: the jeep and the tank buildings. Each takes metal from the producer into its stock, makes
// a vehicle body from it (its demo vehicle drives a short loop), and builds the vehicle once three trained
// troops have walked in as its crew.

#include "base/jeep_training_building_manager.h"
#include "base/tank_training_building_manager.h"
#include "base/troop_placement_manager.h"
#include "scenes/base_buildings.h"
#include "scenes/base_scene.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

// What differs between the two yards' demo drives and crew entrances. Both plans are filled by
// position, so a new or moved field means changing both calls of FitCrewedYard.
struct VehiclePlan {
    const char* demoName;
    const char* demoLook;
    Vector3 demoAt;  // the demo drive's start; the drive loops back towards it
    Vector3 crewGoesIn;
};

// Works on the base class that both vehicle buildings share, and hangs the props it makes under
// the building's root.
void FitCrewedYard(CrewedVehicleBuilding& building, const VehiclePlan& plan) {
    GameObject& root = building.Owner();
    // The list is ordered by WeaponType, so the enum value serves as the index; it has to reach as
    // far as Rifle.
    building.troopToInstantiate = TrainedTroops()[static_cast<size_t>(WeaponType::Rifle)];
    building.trainingStartPos = &Prop("trainingStartPos", plan.crewGoesIn, &root).GetTransform();
    GameObject& demo = Hidden(Shown(plan.demoName, plan.demoAt, {plan.demoLook}, &root).Owner());
    // The field carries the tank building's demo tank as well, whatever its name says. The demo
    // starts hidden.
    building.trainingJeep = &demo;
    Transform& start = Prop("trainingJeepSpawnPos", plan.demoAt, &root).GetTransform();
    start.SetEulerAngles({0, 90, 0});
    building.trainingJeepSpawnPos = &start;
    // The points are offsets from demoAt. For the jeep at {-19.5, 0, 1.5} the drive swings out to
    // z 0.3 and finishes at {-16.5, 0, 1.5}.
    building.trainingStartPath = &ScenePath("trainingStartPath", plan.demoAt,
                                            {{0, 0, 0}, {1, 0, -1.2f}, {2.5f, 0, -1.2f}, {3, 0, 0}}, &root);
}

void JeepBuilding(BaseScene& base) {
    // The prefix is also the key by which the troop training finds this building. Renaming it here
    // alone would leave the jeeps out of the trained troops' targets.
    auto& jeep = BuildPurchasable<JeepTrainingBuildingManager>({.prefix = "Jeep Production Unit 1",
                                                                .at = {-18, 0, 4},
                                                                .pad = {-18, 0, 8},
                                                                .cost = 400,
                                                                .index = 6,
                                                                .description = "Builds jeeps from metal"});
    // The crew of three has three waiting spots, one unit apart; change the two together. The
    // spawn point is also where unitStartPath begins, so moving one means moving the other.
    FitUnitProduction(jeep, {.unit = UnitType::jeep,
                             .templates = {Templates::Find(base_template::kJeep)},
                             .spawn = {-17, 0, 1},
                             .interval = 3,
                             .entries = 1,
                             .trainingSeconds = 6,
                             .crew = 3,
                             .waiting = {{-16, 0, 6.5f}, {-15, 0, 6.5f}, {-14, 0, 6.5f}},
                             .crewFacing = {0, 0, -1},
                             .crewKey = "Jeep Production Unit 1 Crew",
                             .inputs = {{RawMaterialType::Helmet, {-15.5f, 0, 2.5f}, 1, 3}},
                             .stocking = {-14.5f, 0, 4}});
    FitCrewedYard(jeep, {"demoJeep", "Jeep", {-19.5f, 0, 1.5f}, {-19.5f, 0, 6}});
    // A new jeep drives out of the yard before it takes its place in the line.
    jeep.unitStartPath = &ScenePath("unitStartPath", {-17, 0, 1},
                                    {{0, 0, 0}, {1.5f, 0, -0.6f}, {3, 0, -0.6f}, {4, 0, 0}}, &jeep.Owner());
    jeep.pathTime = 2;
    // Each visit the jeep building makes room for one more jeep in the line.
    if (TroopPlacementManager* army = base.army)
        jeep.onPurchaseEvent.Add(army, [army] { army->IncreaseJeepMaxTroopInformation(0); });
    // From here on the areas built later can find the jeep building through the shared list.
    base.buildings.push_back(&jeep);
}

// Follows the same steps as the jeep building with larger numbers: 600 against 400 to buy, an
// interval of 4 against 3 and 8 training seconds against 6. It sets no drive-out path for its new
// units.
void TankBuilding(BaseScene& base) {
    auto& tank = BuildPurchasable<TankTrainingBuildingManager>({.prefix = "Tank Production Unit 1",
                                                                .at = {-18, 0, -3},
                                                                .pad = {-18, 0, 0.5f},
                                                                .cost = 600,
                                                                .index = 7,
                                                                .description = "Builds tanks from metal"});
    // The crew key must differ from the jeep building's, since each names its own building's crew.
    FitUnitProduction(tank, {.unit = UnitType::tank,
                             .templates = {Templates::Find(base_template::kTank)},
                             .spawn = {-17, 0, -5.5f},
                             .interval = 4,
                             .entries = 1,
                             .trainingSeconds = 8,
                             .crew = 3,
                             .waiting = {{-16, 0, -0.5f}, {-15, 0, -0.5f}, {-14, 0, -0.5f}},
                             .crewFacing = {0, 0, 1},
                             .crewKey = "Tank Production Unit 1 Crew",
                             .inputs = {{RawMaterialType::Helmet, {-15.5f, 0, -4.5f}, 2, 4}},
                             .stocking = {-14.5f, 0, -3}});
    FitCrewedYard(tank, {"demoTank", "Tank", {-19.5f, 0, -5}, {-19.5f, 0, -1}});
    tank.trainingPathSpeed = 2.5f;
    // The army pointer may be null, as it is in a fresh BaseScene. The building still goes up
    // then, just without raising the tank limit on purchase.
    if (TroopPlacementManager* army = base.army)
        tank.onPurchaseEvent.Add(army, [army] { army->IncreaseTankMaxTroopInformation(0); });
    base.buildings.push_back(&tank);
}

}  // namespace

// Troop training asks for the two buildings by prefix and sets its own order of targets, so
// swapping these calls would not change who gets crews first.
void BuildVehicleYard(BaseScene& base) {
    JeepBuilding(base);
    TankBuilding(base);
}

}  // namespace drillmoor
