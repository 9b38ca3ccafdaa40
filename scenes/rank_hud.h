#pragma once
// The progression's parts of every level HUD: the rank bar of the start screen with its road-map button, the
// end panel's unlock-item bar, the medal pictures and the promotion road map. The level frame hands them to
// the HUD builder (HudParts).

#include <span>

#include "core/rank_bar.h"
#include "progression/rank_details.h"
#include "scenes/hud_builder.h"

namespace drillmoor {

// The campaign's ranks: what a rank row and a road-map cell hold.
struct RankRow {
    int count;  // completed levels from which the rank is held
    const char* name;
    const char* insignia;  // picture
    const char* promoted;  // the picture after a double promotion to it; nullptr: none
};

// The ranks in order; index = rank row = road-map cell.
std::span<const RankRow> RankRows();
// The same ranks as a certificate reads them (rank number - 1).
RankDetails RankTable();

// The bar's component on its object in the top bar.
RankBar& AddRankBar(engine::GameObject& bar, engine::Button& rankPanelButton);
// The rank bar's widgets, the item bar, the medals and the road map, once every panel of the HUD is up.
void BuildRankPanels(HudBuilder& h);

}  // namespace drillmoor
