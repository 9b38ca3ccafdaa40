#pragma once
// Refreshes the camp upgrade look of a list of buildings at once (UpgradeCamp refreshes only its own).

#include <vector>

#include "base/unlocking_manager.h"

namespace drillmoor {

class UpgradeObjects : public Behaviour {
  public:
    std::vector<Ref<UnlockingManager>> unlockingManager;

    // Bound in the scene.
    void UpgradeAllObject();
};

}  // namespace drillmoor
