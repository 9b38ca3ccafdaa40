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

}  // namespace drillmoor
