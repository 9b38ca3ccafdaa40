#pragma once
// A troop: a unit with a weapon kind, which can stock itself into a building as one of its inputs.

#include "base/base_types.h"
#include "base/battle_unit_movement_manager.h"
#include "base/routine_slot.h"

namespace drillmoor {

class RawMaterialProductionManager;
class UnlockingManager;

class TroopMovementManager : public BattleUnitMovementManager {
  public:
    WeaponType troopWeaponType = WeaponType::Rifle;
    // The building whose stocking area the troop entered.
    Ref<UnlockingManager> currentInteractingItem;
    RoutineSlot rawMatStockingEnumRef;

    void OnTriggerBegin(Collider& other) override;

  private:
    // One pass over the building's inputs: the troop joins each that has room.
    Routine RawMaterialStockingEnum(Ref<RawMaterialProductionManager> building);
};

}  // namespace drillmoor
