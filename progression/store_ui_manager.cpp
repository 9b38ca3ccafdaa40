/*
 * Keeps one store manager and ties its coin counter to the shown balance; a duplicate destroys
 * itself and, not being the instance, does not follow it.
 */
#include "progression/store_ui_manager.h"

#include "core/coin_economy_manager.h"

namespace drillmoor {

void StoreUIManager::OnCreated() {
    if (instance) {
        Destroy(this);
        return;
    }
    instance = this;
}

void StoreUIManager::OnActivated() {
    if (instance == this) FollowShownCoins(this);
}

void StoreUIManager::OnDeactivated() {
    StopFollowingShownCoins(this);
}

void StoreUIManager::SetCoinCount(int coinValue) {
    ShowCoinCount(*coinCount, *coinPanel, coinValue, 50);
}

}  // namespace drillmoor
