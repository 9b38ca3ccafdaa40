#pragma once
// The demo campaign: scenes 1 to 160 and the level table with a row for every scene index from the boot
// scene (0) to 160. Each layer keeps its demo levels, and the tour's legs through them, in a table of its
// own (scenes/<layer>_campaign.cpp); every other scene is one of three chosen by its index:
//
// - "Roll Call": a plain level; the recruit confirms the squad is lined up and the level ends.
// - "Rifle Drill": three stages with their cameras and timed event lists, then the closing shot of the
//   recruit saluting with the rifle on show.
// - "Boot Shine": a level whose boots carry the overlay texture, filled with dirt at level start.

#include <span>
#include <vector>

#include "platform/scenes.h"

namespace drillmoor {

inline constexpr int kLastIndexedScene = 160;

// A demo level of its own at a fixed campaign index.
struct SpecialLevel {
    int scene;
    const char* title;   // the level table's name, followed by the index
    const char* prefab;  // the level table's level object name
    void (*build)();
    // What the level's scene finds by path (templates, controllers, clips), added with the build list.
    void (*addResources)(engine::BuildList&) = nullptr;
};

// The tour's play of one campaign level, from its `expect scene` to the claim that leaves it.
struct TourLeg {
    int scene;
    const char* script;
};

// The layers' tables. Indices are unique across them (tests/scenes/campaign_test.cpp checks it), and every
// demo level has a tour leg.
std::span<const SpecialLevel> CoreLevels();
std::span<const TourLeg> CoreTourLegs();
std::span<const SpecialLevel> ProgressionLevels();
std::span<const TourLeg> ProgressionTourLegs();
std::span<const SpecialLevel> ShootingLevels();
std::span<const TourLeg> ShootingTourLegs();
std::span<const SpecialLevel> ProgressionLevels();
std::span<const TourLeg> ProgressionTourLegs();
std::span<const SpecialLevel> MinigamesLevels();
std::span<const TourLeg> MinigamesTourLegs();

// Every layer's demo levels and tour legs, in table order.
const std::vector<SpecialLevel>& SpecialLevels();
const std::vector<TourLeg>& TourLegs();

// The level object name of the cycle kind a scene without a demo level of its own takes.
const char* CycleKindOf(int scene);

// The level table as a resource, then scenes 1 .. kLastIndexedScene (the boot scene must be scene 0).
void AddCampaign(engine::BuildList& builds);

}  // namespace drillmoor
