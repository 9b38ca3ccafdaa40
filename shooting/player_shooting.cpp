#include "shooting/player_shooting.h"

namespace drillmoor {

void PlayerShooting::ResetInitializePool() {
    // Subsystem 3 (shooting) fills this in with the shot pool.
}

void PlayerShooting::InitializePool(const Template& /*poolObject*/, int /*poolSize*/,
                                    std::vector<Ref<GameObject>>& /*poolList*/) {
    // Subsystem 3 (shooting) fills this in with the shot pool.
}

}  // namespace drillmoor
