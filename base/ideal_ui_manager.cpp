#include "base/ideal_ui_manager.h"

#include "core/coin_economy_manager.h"

namespace drillmoor {

void IdealUIManager::OnCreated() {
    if (instance) {
        Destroy(this);
        return;
    }
    instance = this;
}

void IdealUIManager::OnActivated() {
    if (instance == this) FollowShownCoins(this);
}

void IdealUIManager::OnDeactivated() {
    StopFollowingShownCoins(this);
}

void IdealUIManager::SetCoinCount(int coinValue) {
    ShowCoinCount(*coinCount, *coinPanel, coinValue, 75);
}

}  // namespace drillmoor
