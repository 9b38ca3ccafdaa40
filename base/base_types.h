#pragma once
// The kinds the base's carriers, buildings and units share.

namespace drillmoor {

// What a carried item is. Count stands for "none": the kind of the top of an empty stack.
enum class RawMaterialType {
    Helmet = 0,
    GunPowder = 1,
    Rifle = 2,
    M16 = 3,
    Bazooka = 4,
    M134 = 5,
    Count = 6
};

inline constexpr int kRawMaterialKinds = static_cast<int>(RawMaterialType::Count);

// The gun a troop carries, or a gun item is.
enum class WeaponType { Rifle = 0, M16 = 1, Bazooka = 2, M134 = 3 };

// Who steers a walking carrier: the player (the avatar) or a helper (its carrier body).
enum class SelectPlayerType { MainCharacter = 0, HelperNpc = 1 };

// The kinds of battle unit: what a unit building trains and which formations hold it.
enum class UnitType { troop = 0, tank = 1, jeep = 2, Jet = 3, Ship = 4 };

inline constexpr int kUnitTypes = 5;

// A unit building, and each of its cleaning spots: free (clean), in training (for a spot: the avatar cleans
// it), with dirty ground, or being cleaned by the janitor.
enum class BuildingState { vacant = 0, occupied = 1, uncleaned = 2, cleaning = 3 };

// How a cleaning spot's look comes clean: recoloured, or swapped for its clean version.
enum class cleaningType { Cleaning = 0, ObjectSwaping = 1 };

}  // namespace drillmoor
