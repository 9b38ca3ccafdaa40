#pragma once
// The briefcase: it lies at its spot on a timer and pays a rising amount through a rewarded video offered on
// the base HUD. Its payout ladder and the time of the last collection are saved.

#include <array>
#include <string>

#include "base/routine_slot.h"
#include "base/timer_stamp.h"
#include "core/drillmoor.h"
#include "platform/collider.h"
#include "platform/scenes.h"

namespace drillmoor {

class MoneyBriefCaseMeta : public Behaviour {
  public:
    Template briefCaseMeta;
    // The spot and its facing; the briefcase becomes its child.
    Ref<Transform> placeToSpawn;
    Ref<GameObject> spawnBrifCase;  // the briefcase on show, or none
    float timeToSpawnAfterSec = 0;  // from a collection to the next briefcase
    std::string savingNameLastTimeColleacted;
    std::string lastTimeColleacted;  // "HH:mm:ss"
    std::array<int, 7> prices{};
    int currentRvValue = 0;           // the rung of the next payout
    bool thisRewardIsActive = false;  // the avatar stands at the briefcase

    void OnActivated() override;
    void OnDeactivated() override;
    void OnFirstFrame() override;
    void OnTriggerBegin(Collider& other) override;
    void OnTriggerEnd(Collider& other) override;

    // A watched "MetaBriefcaseMoneyColleacted" video, while the avatar stands at the briefcase.
    void ColleactReward();

  private:
    TimerStamp LastCollected() const { return TimerStamp::Dated(savingNameLastTimeColleacted); }
    std::string RungKey() const { return savingNameLastTimeColleacted + "CurrentRvvalue"; }
    bool IsDue() const;
    void SpawnBriefcase();
    Routine RespawnWait();

    RoutineSlot respawn_;
};

}  // namespace drillmoor
