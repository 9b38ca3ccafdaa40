#include "progression/rank_road_map.h"

namespace drillmoor {

void RankRoadMap::ShowRankPanelWithAnimation() {
    // Subsystem 2 (progression) fills this in with the road map's reveal.
}

}  // namespace drillmoor
