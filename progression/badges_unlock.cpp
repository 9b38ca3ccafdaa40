#include "progression/badges_unlock.h"

namespace drillmoor {

void BadgesUnlock::UnlockMedal() {
    // Waits for the progression, which brings the medals and their award.
}

}  // namespace drillmoor
