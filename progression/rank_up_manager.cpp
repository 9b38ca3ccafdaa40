/*
 * On the first frame, fills a picture and a line of text from two parallel lists for a one-based
 * rank number.
 */
#include "progression/rank_up_manager.h"

#include <algorithm>

#include "core/scene_objects.h"
#include "platform/log.h"
#include "platform/text_format.h"

namespace drillmoor {

void RankUpManager::OnFirstFrame() {
    // The shorter list sets the limit: with 5 pictures and 4 names, rank 5 is refused.
    const size_t held = std::min(rankDetails.rankImage.size(), rankDetails.rankText.size());
    if (rankNo < 1 || static_cast<size_t>(rankNo) > held) {
        Log::Error("RankUpManager: no rank " + Format::Int(rankNo) + " in a table of " +
                   Format::Int(static_cast<long long>(held)));
        return;
    }
    if (rankImage) rankImage->sprite = rankDetails.rankImage[rankNo - 1];
    ShowText(rankText, rankDetails.rankText[rankNo - 1]);
}

}  // namespace drillmoor
