// The army base at scale: a frame of a base with 40 producing buildings, 200 walking units, 2,000 cash
// bundles and carriers stocking factories (in memory, and on disk with the store committing), and the base
// opened again from the store (stocks, piles, the avatar's stack, the bundles). The army: formations holding
// 2,000 troops and 100 vehicles rebuilt from the store, one hand-over with its save, and a frame of 40 unit
// buildings training, handing over and answering promises.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/battle_unit_movement_manager.h"
#include "base/battle_unit_production_manager.h"
#include "base/character_movement_manager.h"
#include "base/money_genrator.h"
#include "base/raw_material_production_manager.h"
#include "base/troop_placement_manager.h"
#include "platform/runtime.h"
#include "platform/typed_settings.h"
#include "scenes/base_buildings.h"
#include "scenes/base_scene.h"
#include "scenes/world_builder.h"

namespace {

using namespace engine;
using namespace drillmoor;

constexpr int kProducers = 20;
constexpr int kFactories = 20;
constexpr int kUnits = 200;
constexpr int kPiles = 4;
constexpr int kBundlesPerPile = 500;
constexpr int kStockPerInput = 5;
constexpr int kCarried = 40;

std::string Name(const char* kind, int i) {
    return std::string(kind) + " " + std::to_string(i);
}

// A unit that walks back and forth between two points for ever.
void Patrol(BattleUnitMovementManager& unit, Vector3 a, Vector3 b) {
    unit.SendTroopTo(b, false, true, [&unit, a, b] { Patrol(unit, b, a); });
}

// Building places on a grid of 5 m over the ground, which is the size of the demo base's.
void Yard(int i, const std::function<void(Vector3)>& place) {
    place({-20.f + 5.f * static_cast<float>(i % 8), 0, -20.f + 6.f * static_cast<float>(i / 8)});
}

// The base at scale. Producers make metal every second without end; factories turn metal and powder into
// rifles, stocked by a helper carrier standing in each one's stocking area with a full stack.
void BuildBigBase() {
    auto* ground = Prop("ground", {0, -0.5f, 0}).Add<BoxCollider>();
    ground->size = {48, 1, 48};
    ground->walkable = true;
    CameraAt("camera", {0, 24, -22}, {0, 0, 0});
    IdealUIManager& hud = BuildBaseHud();
    BuildBaseAvatar(hud);
    for (int i = 0; i < kProducers; ++i)
        Yard(i, [i](Vector3 at) {
            auto& producer = BuildPurchasable<RawMaterialProductionManager>(
                {.prefix = Name("Producer", i).c_str(), .at = at, .pad = at + Vector3{0, 0, -3}});
            producer.isAlreadyUnlocked = true;
            FitProduction(producer, {.product = RawMaterialType::Helmet,
                                     .pile = at + Vector3{2, 0, 0},
                                     .interval = 1,
                                     .capacity = 100000});
        });
    for (int i = 0; i < kFactories; ++i)
        Yard(kProducers + i, [i](Vector3 at) {
            auto& factory = BuildPurchasable<RawMaterialProductionManager>(
                {.prefix = Name("Factory", i).c_str(), .at = at, .pad = at + Vector3{0, 0, -3}});
            factory.isAlreadyUnlocked = true;
            FitProduction(factory, {.product = RawMaterialType::Rifle,
                                    .pile = at + Vector3{3, 0, 0},
                                    .interval = 1,
                                    .capacity = 100000,
                                    .inputs = {{RawMaterialType::Helmet, at + Vector3{-1, 0, 1}, 1, 10000},
                                               {RawMaterialType::GunPowder, at + Vector3{1, 0, 1}, 1, 10000}},
                                    .stocking = at});
            GameObject& body = Prop(Name("carrier", i), at + Vector3{0, 0, 0.5f});
            auto* carrier = body.Add<CharacterMovementManager>();
            carrier->selectPlayerType = SelectPlayerType::HelperNpc;
            carrier->maxStackCapasity = 100000;
            carrier->stackingStartPos = &Prop("stack", at + Vector3{0, 1.2f, 0}, &body).GetTransform();
            carrier->stackObjYOffset = 0.3f;
            auto* rigidbody = body.Add<Rigidbody>();
            rigidbody->isKinematic = true;
            rigidbody->useGravity = false;
            body.Add<CapsuleCollider>()->center = {0, 1, 0};
        });
    for (int p = 0; p < kPiles; ++p) {
        GameObject& pile = Prop(Name("pile", p), {-20.f + 10.f * static_cast<float>(p), 0, 18});
        auto* cash = pile.Add<MoneyGenrator>();
        cash->moneyPrefeb = Templates::Find(base_template::kCashStack);
        cash->parentTransform = &pile.GetTransform();
        cash->childInfoTransform = &pile.GetTransform();
        cash->moneySaveInfo = Name("Pile Value", p);
    }
}

// The store of a base that has been played: full stocks, piles and bundles, a stack on the avatar's back.
void SavedBase() {
    for (int i = 0; i < kFactories; ++i)
        for (int input = 0; input < 2; ++input)
            Settings::SetInt(Name("Factory", i) + " needed mat " + std::to_string(input) + " count",
                             kStockPerInput);
    for (int i = 0; i < kProducers; ++i) Settings::SetInt(Name("Producer", i) + " produced items count", 20);
    for (int p = 0; p < kPiles; ++p) Settings::SetInt(Name("Pile Value", p), kBundlesPerPile * 10);
    TypedSettings::SetList<int>("Player Stack Info", {0, 0, 1, 1, 0, 1});
}

// Units on patrol, and a full stack on each carrier, once the scene stands.
void Populate(Runtime& runtime) {
    const Template troop = Templates::Find(base_template::kTroop);
    for (int u = 0; u < kUnits; ++u) {
        const Vector3 a{-22.f + 0.22f * static_cast<float>(u), 0, 22};
        auto* unit = Spawn(troop, a)->Get<BattleUnitMovementManager>();
        Patrol(*unit, a, a + Vector3{0, 0, -44});
    }
    const std::vector<Template> items = CarriedItems();
    for (int i = 0; i < kFactories; ++i) {
        auto* carrier = runtime.FindObject(Name("carrier", i))->Get<CharacterMovementManager>();
        for (int k = 0; k < kCarried; ++k) {
            GameObject* item =
                Spawn(items[static_cast<size_t>(k % 2)], {}, {}, carrier->stackingStartPos.Get());
            carrier->collectedItems.push_back(item);
            carrier->individualRawMaterialLists[static_cast<size_t>(k % 2)].push_back(item);
        }
    }
}

std::filesystem::path BenchFolder(const char* name) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder);
    return folder;
}

void Open(Runtime& runtime) {
    BuildList builds;
    builds.AddScene("Big Base", BuildBigBase);
    AddBaseScene(builds);
    runtime.SetBuildList(std::move(builds));
    runtime.Start(0);
}

// A frame of the big base, after a few seconds of play; with a data folder the store commits what changes
// (each production cycle saves, and the rest goes in the commit a second).
void BM_BaseFrame(benchmark::State& state) {
    const bool onDisk = state.range(0) != 0;
    RuntimeOptions options;
    if (onDisk) options.dataFolder = BenchFolder("drillmoor-base-bench");
    {
        Runtime runtime(options);
        SavedBase();
        Open(runtime);
        Populate(runtime);
        runtime.StepSeconds(3);
        for (auto _ : state) runtime.Step();
        state.counters["objects"] = static_cast<double>(runtime.Objects().size());
    }
    if (onDisk) std::filesystem::remove_all(options.dataFolder);
}
BENCHMARK(BM_BaseFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The base opened again from the store: the scene built, every building set up from its saved stocks and
// pile, the avatar's stack back on, and the piles laid in their first frame.
void BM_BaseReload(benchmark::State& state) {
    Runtime runtime;
    SavedBase();
    Open(runtime);
    runtime.Step();
    for (auto _ : state) {
        Scenes::Load(0);
        runtime.Step();  // the load, at the end of the frame
        runtime.Step();  // the first frame of the new scene: the piles
    }
    size_t bundles = 0;
    for (int p = 0; p < kPiles; ++p)
        bundles += runtime.FindObject(Name("pile", p))->Get<MoneyGenrator>()->genratedMoneyList.size();
    if (bundles != kPiles * kBundlesPerPile) state.SkipWithError("the piles were not laid again");
    state.counters["bundles"] = static_cast<double>(bundles);
}
BENCHMARK(BM_BaseReload)->Unit(benchmark::kMillisecond);

// --- The army

constexpr int kSavedTroops = 2000;
constexpr int kSavedTanks = 50;
constexpr int kSavedJeeps = 50;
constexpr int kUnitBuildings = 40;

FormationInfo ArmyFormation(const std::string& name, Vector3 at, int capacity,
                            std::vector<Template> templates, GameObject& army) {
    FormationInfo formation;
    formation.formationName = name;
    formation.membersInARow = 10;
    formation.spaceBetweenTroops = 1;
    formation.spaceBetweenRows = 1;
    formation.maxPlayersInFormation = capacity;
    formation.formationPos = &Prop(name, at, &army).GetTransform();
    formation.prefabVariationOfUnits = std::move(templates);
    return formation;
}

// The manager with five troop formations of 1,000 places, and lines of 60 tanks and 60 jeeps; with
// `buildings`, 40 troop buildings each with a recruit waiting, making an entry a second and training a troop
// a second, whose troops march to the parade ground.
void BuildArmy(bool buildings) {
    auto* ground = Prop("ground", {0, -0.5f, 0}).Add<BoxCollider>();
    ground->size = {120, 1, 120};
    ground->walkable = true;
    CameraAt("camera", {0, 40, -40}, {0, 0, 0});
    BuildBaseHud();
    GameObject& root = *GameObject::Create("TroopPlacementManager");
    auto* army = root.Add<TroopPlacementManager>();
    for (int f = 0; f < 5; ++f)
        army->troopFormations.push_back(ArmyFormation(
            Name("troops", f), {-50.f + 20.f * static_cast<float>(f), 0, 40}, 1000, TrainedTroops(), root));
    army->tankFormations.push_back(
        ArmyFormation("tanks", {-50, 0, -50}, 60, {Templates::Find(base_template::kTank)}, root));
    army->jeepFormations.push_back(
        ArmyFormation("jeeps", {20, 0, -50}, 60, {Templates::Find(base_template::kJeep)}, root));
    army->battleTriggerArea = &Prop("battleArea", {0, 0, 0});
    if (!buildings) return;
    for (int i = 0; i < kUnitBuildings; ++i) {
        const Vector3 at{-45.f + 10.f * static_cast<float>(i % 10), 0,
                         -20.f + 10.f * static_cast<float>(i / 10)};
        auto& building = BuildPurchasable<BattleUnitProductionManager>(
            {.prefix = Name("Troop Building", i).c_str(), .at = at, .pad = at + Vector3{0, 0, -3}});
        building.isAlreadyUnlocked = true;
        FitUnitProduction(building, {.unit = UnitType::troop,
                                     .templates = TrainedTroops(),
                                     .spawn = at + Vector3{0, 0, -2},
                                     .interval = 1,
                                     .entries = 1,
                                     .trainingSeconds = 1,
                                     .crew = 1,
                                     .waiting = {at + Vector3{2, 0, 0}}});
    }
}

void SavedArmy() {
    TypedSettings::SetList<int>("Troop Type List", std::vector<int>(kSavedTroops, 1));
    Settings::SetInt("Tank Troop Count", kSavedTanks);
    Settings::SetInt("Jeep Troop Count", kSavedJeeps);
}

void OpenArmy(Runtime& runtime, bool buildings) {
    BuildList builds;
    builds.AddScene("Army", [buildings] { BuildArmy(buildings); });
    AddBaseScene(builds);
    runtime.SetBuildList(std::move(builds));
    runtime.Start(0);
    runtime.StepSeconds(0.3);  // the formations stand
}

// The restore of a visit: 2,000 troops and 100 vehicles listed again from the store, the vehicles stood on
// their places.
void BM_ArmyRestore(benchmark::State& state) {
    Runtime runtime;
    SavedArmy();
    OpenArmy(runtime, false);
    TroopPlacementManager& army = *TroopPlacementManager::instance;
    for (auto _ : state) {
        army.SyncAllTroopInfo();
        state.PauseTiming();
        runtime.Step();  // the vehicles of the last restore go
        state.ResumeTiming();
    }
    if (army.troopCount != kSavedTroops || army.tankCount + army.jeepCount != kSavedTanks + kSavedJeeps)
        state.SkipWithError("the army was not rebuilt");
    state.counters["units"] = army.troopCount + army.tankCount + army.jeepCount;
}
BENCHMARK(BM_ArmyRestore)->Unit(benchmark::kMillisecond);

// One troop handed over to formations holding 2,000: listed, sent to its place, the list of 2,001 weapon
// types saved and the store saved (on disk: committed).
void BM_ArmyHandOver(benchmark::State& state) {
    const bool onDisk = state.range(0) != 0;
    RuntimeOptions options;
    if (onDisk) options.dataFolder = BenchFolder("drillmoor-army-bench");
    {
        Runtime runtime(options);
        SavedArmy();
        OpenArmy(runtime, false);
        TroopPlacementManager& army = *TroopPlacementManager::instance;
        const Template troop = TrainedTroops()[1];
        for (auto _ : state) {
            state.PauseTiming();
            GameObject* unit = Spawn(troop, {0, 0, 0});
            state.ResumeTiming();
            army.AddToTroopFormation(unit, nullptr, 0);
            state.PauseTiming();
            army.DeleteTroopCount(1);
            Destroy(unit);
            runtime.Step();
            state.ResumeTiming();
        }
        if (TypedSettings::GetList<int>("Troop Type List", {}).size() != kSavedTroops + 1)
            state.SkipWithError("the hand-over was not saved");
    }
    if (onDisk) std::filesystem::remove_all(options.dataFolder);
}
BENCHMARK(BM_ArmyHandOver)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A frame of 40 troop buildings making entries, training and handing over into formations of 2,000, with
// every building asked for a recruit each frame as waiting recruitment offices ask them.
void BM_ArmyBuildingsFrame(benchmark::State& state) {
    const bool onDisk = state.range(0) != 0;
    RuntimeOptions options;
    if (onDisk) options.dataFolder = BenchFolder("drillmoor-army-frame-bench");
    {
        Runtime runtime(options);
        SavedArmy();
        OpenArmy(runtime, true);
        std::vector<BattleUnitProductionManager*> buildings;
        const Template recruit = Templates::Find(base_template::kCivilian);
        for (int i = 0; i < kUnitBuildings; ++i) {
            auto* building =
                runtime.FindObject(Name("Troop Building", i))->Get<BattleUnitProductionManager>();
            // The plain building keeps its crew: it trains for as long as it has entries.
            building->MakeUnitComeHere(
                *Spawn(recruit, building->WaitingPlace(0)->Position())->Get<BattleUnitMovementManager>());
            buildings.push_back(building);
        }
        runtime.StepSeconds(5);
        // Each building trains a troop every two seconds or so.
        const int trained = TroopPlacementManager::instance->troopCount - kSavedTroops;
        if (trained < kUnitBuildings) state.SkipWithError("the buildings did not train");
        state.counters["trained in 5 s"] = trained;
        for (auto _ : state) {
            for (BattleUnitProductionManager* building : buildings)
                benchmark::DoNotOptimize(building->CheckIfCanCreateUnit(false));
            runtime.Step();
        }
    }
    if (onDisk) std::filesystem::remove_all(options.dataFolder);
}
BENCHMARK(BM_ArmyBuildingsFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
