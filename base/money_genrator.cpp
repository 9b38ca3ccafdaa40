#include "base/money_genrator.h"

#include <algorithm>

#include "base/ideal_ui_manager.h"
#include "base/slot_layout.h"
#include "core/coin_economy_manager.h"
#include "core/stored_counts.h"
#include "platform/settings.h"
#include "platform/tween.h"
#include "platform/typed_settings.h"

namespace drillmoor {

namespace {
constexpr float kJumpSeconds = 0.3f;
constexpr size_t kBurstPerBundle = 5;
// A pile rebuilt from a large saved value shows at most this many bundles (its value is kept whole): a save
// edited up to the int range would otherwise spawn hundreds of millions of them.
constexpr int kMostBundlesRebuilt = 1000;
}  // namespace

Vector3 MoneyGenrator::SlotOf(size_t k) const {
    if (!childInfoTransform) return GetTransform().Position();
    return SlotPosition(*childInfoTransform, k, spawnObjYOffset, WithoutAnchors::SamePoint);
}

void MoneyGenrator::OnFirstFrame() {
    totalMoneyWeHave = ReadStoredCount(moneySaveInfo, 0);
    if (moneyDividedBy <= 0) return;
    const int bundles = std::min(totalMoneyWeHave / moneyDividedBy, kMostBundlesRebuilt);
    for (int k = 0; k < bundles; ++k) {
        GameObject* bundle = Spawn(moneyPrefeb, SlotOf(genratedMoneyList.size()), {}, parentTransform.Get());
        if (!bundle) return;
        genratedMoneyList.push_back(bundle);
    }
}

void MoneyGenrator::GenarteMoney() {
    const Vector3 start = moneySpawnPos ? moneySpawnPos->Position() : GetTransform().Position();
    GameObject* bundle = Spawn(moneyPrefeb, start, {}, parentTransform.Get());
    totalMoneyWeHave = SaturatingAdd(totalMoneyWeHave, moneyPerSoliderWillGenrate);
    Settings::SetInt(moneySaveInfo, totalMoneyWeHave);
    if (!bundle) return;
    genratedMoneyList.push_back(bundle);
    Tween::Jump(bundle->GetTransform(), SlotOf(genratedMoneyList.size() - 1), 1, 1, kJumpSeconds)
        .SetEase(Ease::Linear);
}

bool MoneyGenrator::CheckMoneyInList(GameObject*& money) {
    money = nullptr;
    while (!genratedMoneyList.empty() && !money) {
        money = genratedMoneyList.front().Get();
        genratedMoneyList.erase(genratedMoneyList.begin());
    }
    return money != nullptr;
}

void MoneyGenrator::OnTriggerBegin(Collider& other) {
    if (other.Owner().CompareTag("Player")) ColleactMoney(other.GetTransform().Position());
    if (haveMoneyColleactingTutorial) TypedSettings::SetBool("War Money Colleacted", true);
}

void MoneyGenrator::ColleactMoney(Vector3 /*pos*/) {
    // The value is paid and the pile zeroed at the touch, in one frame, and the bundles of that moment clear
    // away with the burst: a second touch finds nothing to pay, and a bundle that comes later starts the next
    // pile with its value.
    IdealUIManager::PlayMoneyBurst(kBurstPerBundle * genratedMoneyList.size());
    const int paid = totalMoneyWeHave;
    totalMoneyWeHave = 0;
    Settings::SetInt(moneySaveInfo, 0);
    CoinEconomyManager::AddCoins(paid);
    for (const Ref<GameObject>& bundle : genratedMoneyList) Destroy(bundle);
    genratedMoneyList.clear();
}

}  // namespace drillmoor
