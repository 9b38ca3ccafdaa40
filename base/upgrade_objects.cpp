/*
 * Passes one call on to each listed building, skipping empty references.
 */
#include "base/upgrade_objects.h"

namespace drillmoor {

void UpgradeObjects::UpgradeAllObject() {
    for (const Ref<UnlockingManager>& building : unlockingManager)
        if (building) building->UpgradeObject();
}

}  // namespace drillmoor
