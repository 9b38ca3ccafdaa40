#include "shooting/player_shooting.h"

namespace drillmoor {

void PlayerShooting::ResetInitializePool() {
    // Comes with the shooting levels, which pool the shots.
}

void PlayerShooting::InitializePool(const Template& /*poolObject*/, int /*poolSize*/,
                                    std::vector<Ref<GameObject>>& /*poolList*/) {
    // Comes with the shooting levels, which pool the shots.
}

}  // namespace drillmoor
