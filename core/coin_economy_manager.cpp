#include "core/coin_economy_manager.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/stored_counts.h"
#include "platform/app_state.h"
#include "platform/event.h"
#include "platform/settings.h"
#include "platform/text_format.h"
#include "platform/tween.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace drillmoor {

namespace {
constexpr const char* kCoinCountKey = "Coin Count";
constexpr int kNewPlayerCoins = 200;

// coins + n, held between nothing and the int maximum: no payout wraps a balance round to a debt.
int HeldSum(int coins, long long n) {
    return static_cast<int>(std::clamp<long long>(coins + n, 0, std::numeric_limits<int>::max()));
}

int StoredBalance() {
    return ReadStoredCount(kCoinCountKey, kNewPlayerCoins);
}
}  // namespace

// The balance of the running app: a new runtime reads it from the store.
struct CoinEconomyManager::Balance {
    struct RunningCount {
        uint64_t id;
        Tween tween;
    };
    int committed = StoredBalance();
    int shown = committed;
    uint64_t nextCountId = 0;
    std::vector<RunningCount> counts;
    Event<int> shownChanged;
};

CoinEconomyManager::Balance& CoinEconomyManager::State() {
    return App::State<Balance>();
}

int CoinEconomyManager::EarnedCoins() {
    return State().shown;
}

void CoinEconomyManager::EarnedCoins(int value) {
    State().shown = value;
    State().shownChanged.Raise(value);
}

Event<int>& CoinEconomyManager::ShownCoinsChanged() {
    return State().shownChanged;
}

void CoinEconomyManager::SyncCoinCount() {
    Balance& balance = State();
    if (!balance.counts.empty()) {
        EarnedCoins(balance.shown);
        return;
    }
    balance.committed = StoredBalance();
    EarnedCoins(balance.committed);
    SaveCointCount();
}

void CoinEconomyManager::SaveCointCount() {
    Settings::SetInt(kCoinCountKey, State().committed);
}

void CoinEconomyManager::AddCoins(int n, float duration, float delay) {
    State().committed = HeldSum(State().committed, n);
    Count(duration, delay, {});
}

void CoinEconomyManager::AddCoins(int n) {
    State().committed = HeldSum(State().committed, n);
    EarnedCoins(HeldSum(State().shown, n));
    SaveCointCount();
}

bool CoinEconomyManager::CheckIfCanSubstract(int n) {
    return State().committed >= n;
}

bool CoinEconomyManager::SubtractCoins(int cost, float duration, float delay, std::function<void()> onDone) {
    if (!CheckIfCanSubstract(cost)) return false;
    State().committed = HeldSum(State().committed, -static_cast<long long>(cost));
    Count(duration, delay, std::move(onDone));
    return true;
}

void CoinEconomyManager::Count(float duration, float delay, std::function<void()> onDone) {
    Balance& balance = State();
    const uint64_t id = balance.nextCountId++;
    // No target object: the count belongs to the app and goes on through a scene load.
    Tween tween = Tween::Int([] { return EarnedCoins(); }, [](int value) { EarnedCoins(value); },
                             balance.committed, duration)
                      .SetDelay(delay)
                      .OnComplete([id, onDone = std::move(onDone)] { EndCount(id, onDone); });
    balance.counts.push_back({id, tween});
}

void CoinEconomyManager::EndCount(uint64_t id, const std::function<void()>& onDone) {
    Balance& balance = State();
    std::erase_if(balance.counts, [id](const Balance::RunningCount& count) { return count.id == id; });
    // Each count heads for the committed balance of its own call; the last one to end shows where it is now.
    if (balance.counts.empty()) EarnedCoins(balance.committed);
    if (onDone) onDone();
    SaveCointCount();
}

void ShowCoinCount(Text& coinCount, UiRect& coinPanel, int coinValue, int margin) {
    coinCount.text = Format::Int(coinValue);
    const int width = std::min(40 * static_cast<int>(coinCount.text.size()) + margin, 250);
    coinPanel.SetHorizontalSize(static_cast<float>(width));
}

}  // namespace drillmoor
