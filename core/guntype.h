#pragma once
// The kinds of gun: the aim's sensitivities, the drills and the shooting levels all speak of them.

namespace drillmoor {

enum class Guntype {
    Pistol = 0,
    Riffle = 1,
    Bazuka = 2,
    Sniper = 3,
    Turret = 4,
    Missilmissilelauncher = 5,
    FlameThrower = 6,
    M16 = 7,
    TankShooting = 8,
    Default = 9,
    shotGun = 10
};

}  // namespace drillmoor
