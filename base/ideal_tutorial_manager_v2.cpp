/*
 * Keeps the first instance created and destroys any later one.
 */
#include "base/ideal_tutorial_manager_v2.h"

namespace drillmoor {

void IdealTutorialManagerV2::OnCreated() {
    if (Instance) {
        Destroy(this);
        return;
    }
    Instance = this;
}

}  // namespace drillmoor
