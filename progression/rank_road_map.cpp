#include "progression/rank_road_map.h"

namespace drillmoor {

void RankRoadMap::ShowRankPanelWithAnimation() {
    // Waits for the progression, which brings the road map and its reveal.
}

}  // namespace drillmoor
