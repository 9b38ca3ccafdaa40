#include "base/genral_request_troops.h"

namespace drillmoor {

// No request is open without the visitors: a unit handed here is not wanted and stays where it was made.
void GenralRequestTroops::CanSoldierComeHere(BattleUnitMovementManager& /*battle*/) {}
void GenralRequestTroops::CanJeepComeHere(BattleUnitMovementManager& /*battle*/) {}
void GenralRequestTroops::CanTankComeHere(BattleUnitMovementManager& /*battle*/) {}
void GenralRequestTroops::CanJetComeHere(BattleUnitMovementManager& /*battle*/) {}

}  // namespace drillmoor
