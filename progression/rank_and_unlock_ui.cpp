#include "progression/rank_and_unlock_ui.h"

namespace drillmoor {

void RankAndUnlockUI::UpdateItem() {
    // Comes with the progression: the unlock-item bar.
}

}  // namespace drillmoor
