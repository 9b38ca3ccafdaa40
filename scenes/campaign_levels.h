#pragma once
// The demo campaign: scenes 1 to 160 and the level table with a row for every scene index from the boot
// scene (0) to 160. Scenes 5 "Briefing", 6 "Aiming Drill", 7 "Squad Drill", 8 "Helipad Drill" and
// 10 "Kit Layout" are demo levels of their own; every other scene is one of three chosen by its index:
//
// - "Roll Call": a plain level; the recruit confirms the squad is lined up and the level ends.
// - "Rifle Drill": three stages with their cameras and timed event lists, then the closing shot of the
//   recruit saluting with the rifle on show.
// - "Boot Shine": a level whose boots carry the overlay texture, filled with dirt at level start.

#include "platform/scenes.h"

namespace drillmoor {

inline constexpr int kLastIndexedScene = 160;

// The level table as a resource, then scenes 1 .. kLastIndexedScene (the boot scene must be scene 0).
void AddCampaign(engine::BuildList& builds);

}  // namespace drillmoor
