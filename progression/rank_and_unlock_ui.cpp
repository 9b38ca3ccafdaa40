#include "progression/rank_and_unlock_ui.h"

namespace drillmoor {

void RankAndUnlockUI::UpdateItem() {
    // Subsystem 2 (progression) fills this in with the unlock-item bar.
}

}  // namespace drillmoor
