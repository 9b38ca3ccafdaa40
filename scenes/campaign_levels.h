#pragma once
// The demo campaign: scenes 1 to 160, each one of three demo levels chosen by its index, and the level table
// with a row for every scene index from the boot scene (0) to 160.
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
