#include "core/coin_economy_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/ideal_ui_manager.h"
#include "core/ui_manager.h"
#include "progression/store_ui_manager.h"

namespace drillmoor {

namespace {
constexpr const char* kCoinCountKey = "Coin Count";
constexpr int kNewPlayerCoins = 200;
}  // namespace

void CoinEconomyManager::EarnedCoins(int value) {
    earnedCoins = value;
    if (UIManager::instance) UIManager::instance->SetCoinCount(value);
    if (IdealUIManager::instance) IdealUIManager::instance->SetCoinCount(value);
    if (StoreUIManager::instance) StoreUIManager::instance->SetCoinCount(value);
}

void CoinEconomyManager::SyncCoinCount() {
    if (IsCounting()) {
        EarnedCoins(earnedCoins);
        return;
    }
    committedCoins_ = Settings::GetInt(kCoinCountKey, kNewPlayerCoins);
    EarnedCoins(committedCoins_);
    SaveCointCount();
}

void CoinEconomyManager::SaveCointCount() {
    Settings::SetInt(kCoinCountKey, committedCoins_);
}

void CoinEconomyManager::AddCoins(int n, float duration, float delay) {
    committedCoins_ += n;
    Count(duration, delay, {});
}

void CoinEconomyManager::AddCoins(int n) {
    committedCoins_ += n;
    EarnedCoins(earnedCoins + n);
    SaveCointCount();
}

bool CoinEconomyManager::CheckIfCanSubstract(int n) {
    return committedCoins_ >= n;
}

bool CoinEconomyManager::SubtractCoins(int cost, float duration, float delay, std::function<void()> onDone) {
    if (!CheckIfCanSubstract(cost)) return false;
    committedCoins_ -= cost;
    Count(duration, delay, std::move(onDone));
    return true;
}

void CoinEconomyManager::Count(float duration, float delay, std::function<void()> onDone) {
    const uint64_t id = nextCountId_++;
    // No target object: the count belongs to the app and goes on through a scene load.
    Tween tween = Tween::Int([] { return earnedCoins; }, [](int value) { EarnedCoins(value); },
                             committedCoins_, duration)
                      .SetDelay(delay)
                      .OnComplete([id, onDone = std::move(onDone)] { EndCount(id, onDone); });
    counts_.push_back({id, tween});
}

void CoinEconomyManager::EndCount(uint64_t id, const std::function<void()>& onDone) {
    std::erase_if(counts_, [id](const RunningCount& count) { return count.id == id; });
    // Each count heads for the committed balance of its own call; the last one to end shows where it is now.
    if (!IsCounting()) EarnedCoins(committedCoins_);
    if (onDone) onDone();
    SaveCointCount();
}

bool CoinEconomyManager::IsCounting() {
    // A count of an earlier runtime, or one that was killed, never ends: it no longer counts as running.
    std::erase_if(counts_, [](const RunningCount& count) { return !count.tween.IsActive(); });
    return !counts_.empty();
}

void ShowCoinCount(Text& coinCount, UiRect& coinPanel, int coinValue, int margin) {
    coinCount.text = Format::Int(coinValue);
    const int width = std::min(40 * static_cast<int>(coinCount.text.size()) + margin, 250);
    coinPanel.SetHorizontalSize(static_cast<float>(width));
}

}  // namespace drillmoor
