#include "base/cash_bundle_colleact.h"

#include <algorithm>

#include "base/ideal_ui_manager.h"
#include "core/coin_economy_manager.h"

namespace drillmoor {

void CashBundleColleact::OnTriggerBegin(Collider& other) {
    // Touched twice before it is gone, it pays once.
    if (!other.Owner().CompareTag("Player") || Owner().IsDestroyPending()) return;
    IdealUIManager::PlayMoneyBurst(static_cast<size_t>(std::max(value, 0)));
    CoinEconomyManager::AddCoins(value);
    Destroy(&Owner());
}

}  // namespace drillmoor
