#include "progression/badges_unlock.h"

namespace drillmoor {

void BadgesUnlock::UnlockMedal() {
    // Subsystem 2 (progression) fills this in with the medal award.
}

}  // namespace drillmoor
