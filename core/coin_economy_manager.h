#pragma once
// The one coin balance of the app. Purchases and payouts change the committed balance at the call; the shown
// balance (`earnedCoins`) then counts towards it over time, and every coin display present counts along.
// "Coin Count" holds the committed balance once the counts that changed it have completed, so overlapping
// counts neither create nor lose coins, and quitting during a count keeps the value from before it. The
// balance holds between 0 and the int maximum: a payout past the top stops there, and a stored balance below
// 0 reads as a new player's 200, logged.

#include <cstdint>
#include <functional>

#include "core/drillmoor.h"
#include "platform/event.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace drillmoor {

class CoinEconomyManager {
  public:
    CoinEconomyManager() = delete;

    // The shown balance, what the coin displays say.
    static int EarnedCoins();
    // Sets the shown balance and tells every coin display that follows it; stores nothing.
    static void EarnedCoins(int value);
    // Raised with the shown balance at every change. A coin display follows it while it is active (see
    // FollowShownCoins); the balance knows no display by name.
    static Event<int>& ShownCoinsChanged();

    // Reloads the balance from "Coin Count" (200 for a new player) and stores it. While a count is still
    // running the balance in memory is ahead of the store, so it is kept and only the displays are refreshed.
    static void SyncCoinCount();
    // Stores the committed balance under "Coin Count".
    static void SaveCointCount();

    // Adds n now and counts the shown balance up over `duration` after `delay`; stores when the count ends.
    static void AddCoins(int n, float duration, float delay);
    // Adds n at once and stores it.
    static void AddCoins(int n);

    static bool CheckIfCanSubstract(int n);
    // False, changing nothing, when the committed balance is below the cost. Otherwise takes the cost now and
    // counts the shown balance down; when the count ends, onDone runs and then the balance is stored.
    static bool SubtractCoins(int cost, float duration, float delay, std::function<void()> onDone = {});

  private:
    struct Balance;
    static Balance& State();
    // Counts the shown balance to the committed one.
    static void Count(float duration, float delay, std::function<void()> onDone);
    static void EndCount(uint64_t id, const std::function<void()>& onDone);
};

// A coin display (any component with SetCoinCount(int)) follows the shown balance from its activation, which
// shows the balance at once, until its deactivation.
template <class Display>
void FollowShownCoins(Display* display) {
    CoinEconomyManager::ShownCoinsChanged() += Bind(display, &Display::SetCoinCount);
    display->SetCoinCount(CoinEconomyManager::EarnedCoins());
}
template <class Display>
void StopFollowingShownCoins(Display* display) {
    CoinEconomyManager::ShownCoinsChanged() -= Bind(display, &Display::SetCoinCount);
}

// Writes a coin label and fits its panel to the text: min(40 per character + margin, 250) pixels wide.
void ShowCoinCount(Text& coinCount, UiRect& coinPanel, int coinValue, int margin);

}  // namespace drillmoor
