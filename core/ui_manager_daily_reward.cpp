// The daily reward: eight claims on separate calendar days, each shown by a short reveal. A claim is recorded
// and paid the moment its button is pressed, so quitting during the reveal neither loses nor repeats it.

#include <string>
#include <vector>

#include "core/coin_economy_manager.h"
#include "core/game_manager.h"
#include "core/scene_objects.h"
#include "core/stored_counts.h"
#include "core/time_manager.h"
#include "core/ui_manager.h"
#include "platform/random.h"
#include "platform/sdk.h"
#include "platform/settings.h"
#include "platform/tween.h"
#include "platform/typed_settings.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_rect.h"

namespace drillmoor {

namespace {

// Pressing the claim button stores the claim date, the raised count and the prize first, then
// starts a coroutine that only plays the show. The stored count drives everything: it picks the
// row of the reward table, the prize and the look of the day tiles. Coins are booked up front with
// a delay computed from the same wait constants the coroutine sleeps on, so the counting label and
// the flying coins start together. The reveal ends by fading out both panels and refreshing the
// tiles.
constexpr int kLastRewardProgress = 7;
constexpr int kFirstCoinReward = 2000;
constexpr int kAirBaseProgress = 6;
constexpr int kAirBaseCoinReward = 10000;
constexpr int kJeepProgress = 2;
constexpr int kMedalProgress = 3;
constexpr size_t kConsistencyMedal = 8;
constexpr size_t kMedalCount = 9;

constexpr float kPanelFade = 0.5f;
// Both the coroutine and CoinDelay use this wait, so changing it keeps the count-up and the
// fly-out in step.
constexpr float kCoinRevealWait = 0.75f;
constexpr float kRevealWait = 2.f;
constexpr float kCoinCount = 1.5f;
constexpr float kAfterCoinsWait = 2.f;
constexpr float kBetweenRevealsWait = 0.5f;
constexpr float kCoinPop = 0.25f;
constexpr float kCoinStagger = 0.1f;
constexpr float kCoinFlight = 0.5f;

// `picture` indexes the HUD's `dailyRewardSprites`, which therefore needs at least nine entries,
// as the rows here go up to 8.
struct RewardRow {
    int picture;
    const char* caption;
};

// By "Daily Reward Progress" before the claim.
constexpr RewardRow kRewards[] = {
    {0, "2000"},   {1, "GOLDEN EAGLE"}, {2, "Jeep UNLOCk"}, {3, "CONSISTENCY Medal"},
    {4, "SNIPER"}, {5, "SHOTGUN"},      {6, "AIR BASE"},    {8, "GoldenMini Gun"},
};
// The second reveal of the air base claim. It takes picture 7, which is why the last row of the
// table skips from 6 to 8.
constexpr RewardRow kAirBaseCoins = {7, "10000"};

void GrantConsistencyMedal() {
    // A list stored shorter than the medal page keeps gets the missing medals as not won.
    std::vector<bool> medals = TypedSettings::GetList<bool>("BadgesUnlock", {});
    if (medals.size() < kMedalCount) medals.resize(kMedalCount, false);
    medals[kConsistencyMedal] = true;
    TypedSettings::SetList<bool>("BadgesUnlock", medals);
}

// Seconds from the press until the coins of reward `progress` start counting, or a negative number.
float CoinDelay(int progress) {
    if (progress == 0) return kCoinRevealWait;
    if (progress == kAirBaseProgress) return kRevealWait + kBetweenRevealsWait + kCoinRevealWait;
    return -1;
}

// Meaningful only where CoinDelay is not negative: every progress other than 0 yields the air base
// amount.
int CoinAmount(int progress) {
    return progress == 0 ? kFirstCoinReward : kAirBaseCoinReward;
}

void RecordClaim(int progress) {
    TimeManager::SetDailyRewardClaimedDate();
    // Raising the count moves the next claim on to the next row; after the last claim it stands at
    // 8, one past the table.
    Settings::SetInt("Daily Reward Progress", progress + 1);
    if (progress == kJeepProgress) TypedSettings::SetBool("Jeep Production Unit 1 Unlocked", true);
    if (progress == kMedalProgress) GrantConsistencyMedal();
    if (const float delay = CoinDelay(progress); delay >= 0) {
        // Taken now and stored at once; the shown balance still counts up on the reveal's beat.
        CoinEconomyManager::AddCoins(CoinAmount(progress), kCoinCount, delay);
        CoinEconomyManager::SaveCointCount();
    }
}

void FadeOutAndHide(UiGroup& group) {
    Tween::Fade(group, 0, kPanelFade).OnComplete([panel = Ref<UiGroup>(&group)] {
        if (panel) panel->Owner().SetActive(false);
    });
}

// The air base claim starts its second fade-in 0.5 s after a fade-out that itself lasts 0.5 s, so
// the two can meet.
void FadeIn(UiGroup& group) {
    // A fade-out still under way would hide the panel again when it ends.
    Tween::Kill(group);
    group.alpha = 0;
    group.Owner().SetActive(true);
    Tween::Fade(group, 1, kPanelFade);
}

void ShowDailyReward(UIManager& ui, const RewardRow& row) {
    ui.dailyRewardShowImage->sprite = ui.dailyRewardSprites.at(static_cast<size_t>(row.picture));
    ui.dailyRewardShowText->text = row.caption;
    FadeIn(*ui.dailyRewardShowPanel);
}

void PlayCoinFlyOut(const UIManager& ui) {
    const Transform& coins = ui.dailyRewardesCoinP->GetTransform();
    const Vector3 target = ui.coinIcon->GetTransform().Position();
    // Coin k starts to grow after 0.1 * k s, takes 0.25 s to pop and 0.5 s to fly: coin 5 lands
    // about 1.25 s after the call.
    for (int k = 0; k < coins.ChildCount(); ++k) {
        Transform& coin = *coins.Child(k);
        coin.Owner().SetActive(true);
        if (UiRect* rect = coin.Owner().Get<UiRect>()) {
            rect->anchoredPosition = {static_cast<float>(Random::Range(-200, 200)),
                                      static_cast<float>(Random::Range(-200, 200))};
            rect->Sync();
        }
        coin.SetLocalScale(Vector3::Zero());
        const Ref<GameObject> piece(&coin.Owner());
        Tween::Scale(coin, 1, kCoinPop)
            .SetDelay(kCoinStagger * static_cast<float>(k))
            .OnComplete([piece, target] {
                // The coin may be gone by the time its tween ends, so each callback checks it
                // first.
                if (!piece) return;
                Tween::Move(piece->GetTransform(), target, kCoinFlight).OnComplete([piece] {
                    if (piece) piece->SetActive(false);
                });
            });
    }
}

}  // namespace

int DailyRewardProgress() {
    return ReadStoredCount("Daily Reward Progress", 0);
}

void UIManager::SetDailyRewardPanel() {
    const int progress = DailyRewardProgress();
    // With 3 claims, tiles 0 to 2 show as claimed, tile 3 is highlighted and later tiles show only
    // their day. With 8, no tile up to index 7 is highlighted.
    for (size_t i = 0; i < dailyRewardElements.size(); ++i) {
        const int day = static_cast<int>(i);
        const DailyRewardElementInfo& tile = dailyRewardElements[i];
        Show(tile.dayIndicator, day >= progress);
        Show(tile.claimedIndicator, day < progress);
        Show(tile.currentRewardBG, day == progress);
    }
}

void UIManager::EnableDailyRewardPanel() {
    Sdk::HideBanner();
    Show(dailyRewardClaimBtn, hasDailyReward);
    FadeIn(*dailyRewardPanel);
    Show(tapToStartUi, false);
}

void UIManager::DisableDailyRewardsPanel() {
    Tween::Fade(*dailyRewardPanel, 0, kPanelFade).OnComplete([hud = Ref<UIManager>(this)] {
        if (!hud) return;
        hud->dailyRewardPanel->Owner().SetActive(false);
        if (hud->turnOnUiOnClose) Show(hud->tapToStartUi, true);
        if (GameManager::instance && GameManager::instance->showBanner) Sdk::ShowBanner();
    });
}

void UIManager::DailyRewardClaimButton() {
    if (!hasDailyReward) return;
    // Cleared before anything is paid, so a second press during the reveal returns at the check
    // above.
    hasDailyReward = false;
    // Read before RecordClaim raises the stored count; the reveal needs the old value as its row
    // index.
    const int progress = DailyRewardProgress();
    if (progress > kLastRewardProgress) return;
    RecordClaim(progress);
    dailyRewardClaimBtn->SetActive(false);
    StartRoutine(DailyRewardClaimEnum(progress));
}

Routine UIManager::DailyRewardClaimEnum(int progress) {
    if (progress < 0 || progress > kLastRewardProgress) {
        Log::Error("UIManager: no daily reward after " + Format::Int(progress) + " claims");
        co_return;
    }
    const RewardRow& row = kRewards[progress];
    ShowDailyReward(*this, row);
    if (progress == kAirBaseProgress) {
        co_await Wait(kRevealWait);
        FadeOutAndHide(*dailyRewardShowPanel);
        co_await Wait(kBetweenRevealsWait);
        ShowDailyReward(*this, kAirBaseCoins);
    }
    // The same test decides in RecordClaim whether coins are paid, so the fly-out plays exactly
    // for the claims that pay them.
    if (CoinDelay(progress) >= 0) {
        co_await Wait(kCoinRevealWait);
        PlayCoinFlyOut(*this);
        co_await Wait(kAfterCoinsWait);
    } else {
        co_await Wait(kRevealWait);
    }
    FadeOutAndHide(*dailyRewardShowPanel);
    DisableDailyRewardsPanel();
    // Reads the count stored at the press, so the claimed tile changes its look only now, as the
    // panel fades.
    SetDailyRewardPanel();
}

}  // namespace drillmoor
