#pragma once
// One parade-ground formation of the army: its grid of places, the units listed in it in hand-over order
// (an entry's index is its place number) and how many places are promised to units about to be made.

#include <string>
#include <vector>

#include "base/base_types.h"
#include "base/battle_unit_movement_manager.h"
#include "platform/scenes.h"

namespace drillmoor {

// A unit listed in a formation. Troops vanish at their place, and a unit may be listed without a place (more
// of them saved than the formations hold): the entry outlives its object and still says which gun it had.
struct FormationEntry {
    Ref<BattleUnitMovementManager> unit;
    WeaponType weaponType = WeaponType::Rifle;
};

struct FormationInfo {
    std::string formationName;     // for the one who lays the scene out; nothing reads it
    int membersInARow = 0;         // places per row, at least 1
    float spaceBetweenTroops = 0;  // between neighbours in a row, along world x
    float spaceBetweenRows = 0;    // between rows, along world z
    std::vector<FormationEntry> unitsInFormation;
    int maxPlayersInFormation = 0;
    // Places promised to units a building is about to make, plus the units listed.
    int aniticipatedTroopsAndTroopsInFormation = 0;
    // Place 0, and the parent of the formation's units.
    Ref<Transform> formationPos;
    // Troops: one per weapon type, in WeaponType order. The other kinds use entry 0.
    std::vector<Template> prefabVariationOfUnits;
};

}  // namespace drillmoor
