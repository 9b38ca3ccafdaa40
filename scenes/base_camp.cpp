// The camp: a building the campaign opens later, the troop spawner, and the headquarters whose controls set
// the camp's upgrade level, which every building shows and every area answers.

#include "base/troop_placement_manager.h"
#include "base/unit_producing_item.h"
#include "base/upgrade_objects.h"
#include "scenes/base_buildings.h"
#include "scenes/base_scene.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

void TroopSpawner(BaseScene& base) {
    auto& spawner = BuildPurchasable<UnitProducingItem>({.prefix = "Troop Camp 1",
                                                         .at = {-10, 0, 12},
                                                         .pad = {-10, 0, 8.5f},
                                                         .cost = 150,
                                                         .index = 5,
                                                         .description = "Calls up a troop every 20 seconds"});
    GameObject& root = spawner.Owner();
    spawner.spawnInterval = 20;
    spawner.maxTroopCount = 6;
    spawner.membersInRow = 3;
    spawner.spaceBetweenTroops = 1.5f;
    spawner.troopPrefab = Templates::Find(base_template::kTroop);
    spawner.troopFormationPos = &Prop("troopFormationPos", {-13, 0, 17}, &root).GetTransform();
    spawner.spawnPos = &Prop("spawnPos", {-10, 0, 10.5f}, &root).GetTransform();
    GameObject& timer = Prop("spawnTimerIndicator", {-10, 3, 12}, &root);
    spawner.spawnTimerIndicator = &timer;
    spawner.spawnTimerFillImage = Prop("spawnTimerFillImage", {-10, 3, 12}, &timer).Add<Image>();
    spawner.spawnIcon = Prop("spawnIcon", {-10, 3, 12}, &timer).Add<Image>();
    base.buildings.push_back(&spawner);
    // The block's layout check: a copy of the troop on every place.
    UiBuilder ui;
    GameObject& check = ui.Press("checkTroopsButton", {140, 180, 220, 100});
    ui.Label("checkTroopsCaption", {140, 180, 200, 70}, "CHECK BLOCK", &check);
    OnClick(check, &spawner, &UnitProducingItem::SpawnCheckTroops);
}

// The headquarters stands from the start; its two controls set the camp's upgrade level, and every building
// takes the new look at once.
void Headquarters(BaseScene& base) {
    auto& hq = BuildPurchasable<UnlockingManager>({.prefix = "Camp HQ",
                                                   .at = {0, 0, 17},
                                                   .pad = {0, 0, 14.5f},
                                                   .index = 0,
                                                   .description = "The camp's headquarters"});
    hq.isAlreadyUnlocked = true;
    hq.isPurchasingTriggerhasToEnable = false;
    // The headquarters keeps a place on the airstrip and in the harbour for every visit.
    if (TroopPlacementManager* army = base.army)
        hq.onPurchaseEvent.Add(army, [army] {
            army->IncreaseJetMaxTroopInformation(0);
            army->IncreaseShipMaxTroopInformation(0);
        });
    base.buildings.push_back(&hq);
    auto* upgrades = GameObject::Create("UpgradeObjects")->Add<UpgradeObjects>();
    for (UnlockingManager* building : base.buildings) upgrades->unlockingManager.push_back(building);

    UiBuilder ui;
    for (const int level : {1, 2}) {
        GameObject& control =
            ui.Press("upgradeCamp" + std::to_string(level) + "Button", {140, 300.f + 120 * level, 220, 100});
        ui.Label("upgradeCamp" + std::to_string(level) + "Caption", {140, 300.f + 120 * level, 200, 70},
                 "CAMP LEVEL " + std::to_string(level), &control);
        OnClick(control, &hq, [&hq, upgrades, level, answers = base.campUpgrades] {
            hq.UpgradeCamp(level);
            upgrades->UpgradeAllObject();
            for (const auto& answer : answers) answer(level);
        });
    }
}

}  // namespace

void BuildCamp(BaseScene& base) {
    base.buildings.push_back(&BuildPurchasable<UnlockingManager>({.prefix = "Ammo Depot 1",
                                                                  .at = {10, 0, 12},
                                                                  .pad = {10, 0, 8.5f},
                                                                  .cost = 250,
                                                                  .index = 4,
                                                                  .description = "Opens at level 15",
                                                                  .level = 15}));
    TroopSpawner(base);
    Headquarters(base);
}

}  // namespace drillmoor
