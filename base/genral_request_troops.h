#pragma once
// A visiting officer who asks the base for units and pays for them. His visits and requests come with the
// base's visitors; until then no building's `genralRequest` points at him, and his delivery operations, which
// a building calls with a finished unit, take nothing.

#include "base/battle_unit_production_manager.h"

namespace drillmoor {

class GenralRequestTroops : public BattleUnitProductionManager {
  public:
    void CanSoldierComeHere(BattleUnitMovementManager& battle);
    void CanJeepComeHere(BattleUnitMovementManager& battle);
    void CanTankComeHere(BattleUnitMovementManager& battle);
    void CanJetComeHere(BattleUnitMovementManager& battle);
};

}  // namespace drillmoor
