/*
 * Turns a troop that touches a stocking area into stock of the building there. The base class
 * handles the trigger first, then a routine in a slot walks the building's inputs, lists the
 * troop, saves and starts production.
 */
#include "base/troop_movement_manager.h"

#include "base/raw_material_production_manager.h"

namespace drillmoor {

namespace {
constexpr float kJoinPause = 0.05f;
constexpr float kPassEnd = 0.1f;
}  // namespace

void TroopMovementManager::OnTriggerBegin(Collider& other) {
    BattleUnitMovementManager::OnTriggerBegin(other);
    if (!other.Owner().CompareTag("RawMatStocking")) return;
    currentInteractingItem = UnlockingManager::OfArea(other);
    // Null for an area of another kind of building, and then no pass starts.
    auto* building = dynamic_cast<RawMaterialProductionManager*>(currentInteractingItem.Get());
    if (building) rawMatStockingEnumRef.Start(*this, RawMaterialStockingEnum(building));
}

Routine TroopMovementManager::RawMaterialStockingEnum(Ref<RawMaterialProductionManager> building) {
    for (size_t i = 0; building && i < building->requiredRawMaterials.size(); ++i) {
        RawMaterialInfo& input = building->requiredRawMaterials[i];
        // A full input is skipped without a pause.
        if (static_cast<int>(input.rawMaterialList.size()) >= input.maxMaterialCapacity) continue;
        if (input.rawMaterialP) GetTransform().SetParent(&input.rawMaterialP->GetTransform(), true);
        input.rawMaterialList.push_back(&Owner());
        // The stock is saved in the frame the troop joins it.
        building->SaveRawMatsPlayerPrefs();
        // The building may be gone after this wait, so it is tested again here and in the loop
        // condition.
        co_await Wait(kJoinPause);
        if (building) building->StartProductionEnum(0);
    }
    co_await Wait(kPassEnd);
}

}  // namespace drillmoor
