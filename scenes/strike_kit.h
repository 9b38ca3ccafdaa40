#pragma once
// What the levels of vehicles, props, grenades, the air strike and the weapon choice are built from: the
// shells, grenades, bombs and blasts, vehicles with their pieces, and soldiers a blast can down.

#include <string>

#include "platform/engine.h"
#include "shooting/vehicle.h"

namespace drillmoor {

namespace resource {
inline constexpr const char* kTankShell = "Strike/TankShell";
inline constexpr const char* kGunshipShell = "Strike/GunshipShell";
inline constexpr const char* kGrenade = "Strike/Grenade";
inline constexpr const char* kBomb = "Strike/Bomb";
inline constexpr const char* kBlast = "Strike/Blast";
inline constexpr const char* kPropBurst = "Strike/PropBurst";
inline constexpr const char* kExplosionClip = "Audio/Explosion";
inline constexpr const char* kRotorClip = "Audio/Rotor";
inline constexpr const char* kEngineClip = "Audio/Engine";
// The grenadier: the pin, and the throw that lets go of the grenade a third of a second in.
inline constexpr const char* kThrowerAnimator = "Animator/GrenadeThrower";
}  // namespace resource

// The layers the grenades and bombs reach: the targets, and the map a bomb's ray lands on.
inline constexpr int kStrikeTargetLayer = 7;
inline constexpr int kMapLayer = 9;

void AddStrikeResources(engine::BuildList& builds);

struct VehicleSetup {
    std::string name;
    engine::Vector3 at;
    VehicleType type = VehicleType::Jeep;
    int hits = 1;
    int pieces = 0;  // none: it goes whole (its third child hidden, then itself)
};

// A vehicle on the target layer with its body, its three children (cab, wheels, the cover it loses when it
// goes whole) and its pieces, each a kinematic body that the explosion frees.
Vehicle& EnemyVehicle(const VehicleSetup& setup, engine::GameObject* parent = nullptr);

// A soldier on the target layer, tagged as blasts and bombs look for him.
engine::GameObject& Soldier(const std::string& name, engine::Vector3 at,
                            engine::GameObject* parent = nullptr);

}  // namespace drillmoor
