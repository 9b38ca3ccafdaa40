#pragma once
// The troop building: recruits become troops under an instructor's show, each trained troop adds a cash
// bundle to the building's pile, and the ground it trains on gets dirty.

#include "base/battle_unit_production_manager.h"
#include "base/money_genrator.h"
#include "platform/animator.h"

namespace drillmoor {

class GunTrainingBuildingManager : public BattleUnitProductionManager {
  public:
    Ref<GameObject> TrainingCharacter;  // the instructor, shown while a troop trains
    Ref<Animator> trainingAnimator;     // on while a troop trains
    Ref<MoneyGenrator> moneyGenrator;

    // The set-up, then the ground as it was saved (dirty ground asks for cleaning at once), then the
    // recruits who were waiting.
    void OnActivated() override;

  protected:
    Routine TrainingStartEnum() override;
    Routine TrainingEndEnum() override;
};

}  // namespace drillmoor
