// The production yard: two producers without inputs (metal, as helmets, and gun powder) and a rifle factory
// that takes one of each a cycle.

#include "scenes/base_buildings.h"
#include "scenes/base_scene.h"

namespace drillmoor {

using namespace engine;

namespace {

RawMaterialProductionManager& Producer(BaseScene& base, const PurchasePlan& purchase,
                                       const ProductionPlan& production) {
    auto& building = BuildPurchasable<RawMaterialProductionManager>(purchase);
    FitProduction(building, production);
    base.buildings.push_back(&building);
    return building;
}

}  // namespace

void BuildProductionYard(BaseScene& base) {
    Producer(base,
             {.prefix = "Metal Producer 1",
              .at = {-6, 0, 4},
              .pad = {-6, 0, 0},
              .cost = 100,
              .index = 1,
              .description = "Turns out metal for the factories"},
             {.product = RawMaterialType::Helmet, .pile = {-3.5f, 0, 4}, .interval = 4, .capacity = 4});
    // Priced above a new player's coins: bought with a video at first.
    Producer(base,
             {.prefix = "Gun Powder Producer",
              .at = {6, 0, 4},
              .pad = {6, 0, 0},
              .cost = 500,
              .index = 2,
              .description = "Mixes gun powder for the rifle factory"},
             {.product = RawMaterialType::GunPowder, .pile = {3.5f, 0, 4}, .interval = 5, .capacity = 4});
    Producer(base,
             {.prefix = "Rifle Production Unit 1",
              .at = {0, 0, 11},
              .pad = {0, 0, 7.5f},
              .cost = 300,
              .index = 3,
              .description = "Builds rifles from metal and gun powder"},
             {.product = RawMaterialType::Rifle,
              .pile = {3.5f, 0, 11},
              .interval = 6,
              .capacity = 3,
              .inputs = {{RawMaterialType::Helmet, {-1.2f, 0, 12.5f}, 1, 5},
                         {RawMaterialType::GunPowder, {1.2f, 0, 12.5f}, 1, 5}},
              .stocking = {0, 0, 11}});
}

}  // namespace drillmoor
