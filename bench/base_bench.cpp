// The army base at scale: a frame of a base with 40 producing buildings, 200 walking units, 2,000 cash
// bundles and carriers stocking factories (in memory, and on disk with the store committing), and the base
// opened again from the store (stocks, piles, the avatar's stack, the bundles).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/battle_unit_movement_manager.h"
#include "base/character_movement_manager.h"
#include "base/money_genrator.h"
#include "base/raw_material_production_manager.h"
#include "platform/runtime.h"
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

}  // namespace
