#pragma once
// The promotion parades: once the level starts the colonel speaks, and his promotion step opens the HUD's
// promotion road map with the scene's animation; its accept button lets him close the parade, and the
// closing pop-up leads to the end panel.
//
// - "Promotion Day": the rank-up, with the double promotion offered for a video, and the rank certificate
//   handed over at the close.
// - "Demotion": the rank lost, down to the rank held.
// - "First Rank": the ladder from its top down to the rank held, which the player may then drag through.

namespace drillmoor {

void BuildPromotionDay();
void BuildDemotionLevel();
void BuildFirstRankLevel();

}  // namespace drillmoor
