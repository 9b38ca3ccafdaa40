#include <array>

#include "scenes/campaign_levels.h"
#include "scenes/shooting_levels.h"

namespace drillmoor {

namespace {

constexpr std::array<SpecialLevel, 4> kLevels{{
    {22, "Glass Range", "GlassRange", BuildGlassRange},
    {23, "Rifle Lane", "RifleLane", BuildRifleLane},
    {24, "Sniper Nest", "SniperNest", BuildSniperNest},
    {25, "Rocket Range", "RocketRange", BuildRocketRange},
}};

constexpr std::array<TourLeg, 0> kTourLegs{{}};

}  // namespace

std::span<const SpecialLevel> ShootingLevels() {
    return kLevels;
}

std::span<const TourLeg> ShootingTourLegs() {
    return kTourLegs;
}

}  // namespace drillmoor
