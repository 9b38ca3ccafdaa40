/*
 * Puts a briefcase at its spot once the wait since the last collection is over, offers its amount
 * on the HUD while the player is in the trigger, and pays when the HUD raises its briefcase reward
 * event. OnFirstFrame must restore the rung and fill the prices before an offer can read them.
 * ColleactReward then moves the saved rung on and starts RespawnWait, which brings the next
 * briefcase.
 */
#include "base/money_brief_case_meta.h"

#include <algorithm>

#include "base/ideal_ui_manager.h"
#include "core/coin_economy_manager.h"
#include "core/time_manager.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/text_format.h"

namespace drillmoor {

namespace {
// The last index of the seven prices; the ladder stays there once reached.
constexpr int kLastRung = 6;
constexpr size_t kBurst = 80;

}  // namespace

void MoneyBriefCaseMeta::OnActivated() {
    if (IdealUIManager::instance)
        IdealUIManager::instance->briefCaseRewardColleactAction.Add(this,
                                                                    &MoneyBriefCaseMeta::ColleactReward);
}

void MoneyBriefCaseMeta::OnDeactivated() {
    if (IdealUIManager::instance)
        IdealUIManager::instance->briefCaseRewardColleactAction.Remove(this,
                                                                       &MoneyBriefCaseMeta::ColleactReward);
}

void MoneyBriefCaseMeta::OnFirstFrame() {
    currentRvValue = Settings::GetInt(RungKey(), currentRvValue);
    // The rung indexes prices, so a saved 9 is read as 6 and a saved -1 as 0.
    if (currentRvValue < 0 || currentRvValue > kLastRung) {
        const int rung = std::clamp(currentRvValue, 0, kLastRung);
        Log::Error("MoneyBriefCaseMeta: \"" + RungKey() + "\" holds " + Format::Int(currentRvValue) +
                   ", read as " + Format::Int(rung));
        currentRvValue = rung;
    }
    prices = {750, 1000, 1500, 2000, 2000, 3000, 4000};
    // Not yet due, the briefcase stays away this visit until a collection starts its wait.
    if (IsDue()) SpawnBriefcase();
}

void MoneyBriefCaseMeta::SpawnBriefcase() {
    const Transform* spot = placeToSpawn.Get();
    spawnBrifCase = Spawn(briefCaseMeta, spot ? spot->Position() : GetTransform().Position(),
                          spot ? spot->Rotation() : GetTransform().Rotation(), placeToSpawn.Get());
}

void MoneyBriefCaseMeta::OnTriggerBegin(Collider& other) {
    if (!other.Owner().CompareTag("Player") || !spawnBrifCase) return;
    thisRewardIsActive = true;
    if (IdealUIManager* hud = IdealUIManager::instance.Get())
        hud->OfferReward(RewardRoute::Briefcase, "MetaBriefcaseMoneyColleacted", hud->moneyInfo,
                         GetTransform(), prices[static_cast<size_t>(currentRvValue)]);
}

void MoneyBriefCaseMeta::OnTriggerEnd(Collider& other) {
    if (!other.Owner().CompareTag("Player")) return;
    thisRewardIsActive = false;
    if (IdealUIManager::instance) IdealUIManager::instance->WithdrawReward(RewardRoute::Briefcase);
}

void MoneyBriefCaseMeta::ColleactReward() {
    // The flag ties the event to the briefcase the avatar stands at. It stays set after a payout,
    // so the cleared spawnBrifCase is what stops a second one.
    if (!thisRewardIsActive || !spawnBrifCase) return;
    Destroy(spawnBrifCase);
    spawnBrifCase = nullptr;
    IdealUIManager::PlayMoneyBurst(kBurst);
    // The payout, the stamp and the next rung land in one frame.
    CoinEconomyManager::AddCoins(prices[static_cast<size_t>(currentRvValue)]);
    lastTimeColleacted = TimeManager::GetDeviceTime();
    LastCollected().Store();
    // The stamp is stored before this start, because RespawnWait spawns at once when it finds
    // none.
    respawn_.Start(*this, RespawnWait());
    // Rung 2 pays 1500 and leads to rung 3, worth 2000; rung 6 pays 4000 and repeats.
    currentRvValue = std::min(currentRvValue + 1, kLastRung);
    Settings::SetInt(RungKey(), currentRvValue);
    Settings::SetString("Last Rv WatchTime", lastTimeColleacted);
}

bool MoneyBriefCaseMeta::IsDue() const {
    // Without a stamp, as before the first collection, the briefcase counts as due.
    const std::optional<int64_t> since = LastCollected().SecondsSince();
    return !since || static_cast<double>(*since) >= timeToSpawnAfterSec;
}

Routine MoneyBriefCaseMeta::RespawnWait() {
    if (LastCollected().SecondsSince()) {
        lastTimeColleacted = Settings::GetString(savingNameLastTimeColleacted);
        do {
            co_await NextFrame();
        } while (!IsDue());
    }
    SpawnBriefcase();
}

}  // namespace drillmoor
