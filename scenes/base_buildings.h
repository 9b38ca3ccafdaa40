#pragma once
// The parts every purchasable thing of the base is made of, and those a production building adds.

#include <cstdint>
#include <string>
#include <vector>

#include "base/base_types.h"
#include "base/battle_unit_production_manager.h"
#include "base/money_genrator.h"
#include "base/raw_material_production_manager.h"
#include "base/unlocking_manager.h"
#include "platform/engine.h"

namespace drillmoor {

struct PurchasePlan {
    const char* prefix = "";  // the item prefix, also the name of the thing's object
    engine::Vector3 at{};
    engine::Vector3 pad{};  // the purchase pad
    int cost = 0;
    int index = 0;
    const char* description = "";
    int level = 0;  // the "LevelNo" gate
    int day = 0;    // the daily-reward gate
};

// A thing of type T under an object named by its prefix: the thing itself (visualProp, with three looks of
// the camp upgrade), the pad with its price, the fly-out's target and the signs, and the info panel.
template <class T>
T& BuildPurchasable(const PurchasePlan& plan);

struct InputPlan {
    RawMaterialType type = RawMaterialType::Helmet;
    engine::Vector3 at{};  // where its stock lies
    int need = 1;
    int capacity = 0;
};

struct ProductionPlan {
    RawMaterialType product = RawMaterialType::Helmet;
    engine::Vector3 pile{};  // the pick-up point
    uint32_t interval = 0;
    uint32_t capacity = 0;
    std::vector<InputPlan> inputs{};
    engine::Vector3 stocking{};  // the stocking area, for a building with inputs
};

// The pile, its pick-up area and timer, the production timer and the inputs with their stocks.
void FitProduction(RawMaterialProductionManager& building, const ProductionPlan& plan);

struct UnitPlan {
    UnitType unit = UnitType::troop;
    std::vector<engine::Template> templates{};
    engine::Vector3 spawn{};  // where a finished unit appears
    uint32_t interval = 0;    // seconds an entry
    uint32_t entries = 1;     // the entries' cap
    uint32_t trainingSeconds = 0;
    int crew = 1;
    // The waiting places, in order; crew face the way given.
    std::vector<engine::Vector3> waiting{};
    engine::Vector3 crewFacing{0, 0, 1};
    const char* crewKey = "";  // the saved crew count
    std::vector<InputPlan> inputs{};
    engine::Vector3 stocking{};
};

// A unit building's entry and training timers, its waiting places, spawn point and inputs. It has no pile
// to pick up from: its entries are no things.
void FitUnitProduction(BattleUnitProductionManager& building, const UnitPlan& plan);

struct CashPilePlan {
    const char* name = "";
    engine::Vector3 at{};
    engine::Vector3 from{};  // where a new bundle starts its jump onto the pile
    int perBundle = 0;
    const char* key = "";  // the saved value of the pile
    int anchors = 1;       // side by side, half a metre apart
};

// A cash pile the avatar walks over to take what it holds.
MoneyGenrator& BuildCashPile(const CashPilePlan& plan, engine::GameObject* parent = nullptr);

// Makes the object a trigger box `size` wide and deep, standing on the object's point.
void TriggerBox(engine::GameObject& object, engine::Vector3 size);
// A trigger area of a building, tagged, `size` wide and deep, standing on `at`.
engine::GameObject& Area(const std::string& name, const char* tag, engine::Vector3 at, engine::Vector3 size,
                         engine::GameObject& parent);
// A picture in the world (a timer's fill, an icon), named after its sprite.
engine::Image& WorldPicture(const std::string& name, engine::Vector3 at, engine::GameObject& parent);
// A path of the scene: `points` around the object at `at`.
engine::BezierPath& ScenePath(const std::string& name, engine::Vector3 at,
                              std::vector<engine::Vector3> points, engine::GameObject* parent = nullptr);

}  // namespace drillmoor
