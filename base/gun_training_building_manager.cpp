/*
 * Fills in the training steps of the production building it derives from. The start swaps the
 * waiting recruits for the instructor; the end reports the trained troop, hides the instructor and
 * pays the bundle.
 */
#include "base/gun_training_building_manager.h"

#include "core/scene_objects.h"
#include "platform/typed_settings.h"

namespace drillmoor {

namespace {
constexpr float kShowEnd = 0.25f;
}  // namespace

void GunTrainingBuildingManager::OnActivated() {
    BattleUnitProductionManager::OnActivated();
    // The current value is passed as the default, so a ground that was never saved keeps the state
    // it already has.
    isCleaned = TypedSettings::GetBool(Key("IsGroundCleaned"), isCleaned);
    if (!isCleaned) {
        buildingState = BuildingState::uncleaned;
        RaiseCleaningRequest();
    }
    EnableSavedTroop();
}

Routine GunTrainingBuildingManager::TrainingStartEnum() {
    for (const Ref<BattleUnitMovementManager>& recruit : waitingTroopList)
        if (recruit) Destroy(&recruit->Owner());
    waitingTroopList.clear();
    Show(TrainingCharacter, true);
    if (trainingAnimator) trainingAnimator->SetEnabled(true);
    co_await Wait(0);
}

Routine GunTrainingBuildingManager::TrainingEndEnum() {
    OnTroopGotTrained();
    if (TrainingCharacter)
        if (auto* instructor = TrainingCharacter->Get<Animator>()) instructor->SetTrigger("Back to idle");
    // The instructor stays visible for another 0.25 s, so his return to idle can begin before he
    // is hidden.
    co_await Wait(kShowEnd);
    Show(TrainingCharacter, false);
    if (trainingAnimator) trainingAnimator->SetEnabled(false);
    // The bundle lands in the frame the troop is handed off, so a kill pays it once or not at all.
    if (moneyGenrator) moneyGenrator->GenarteMoney();
    TypedSettings::SetBool("First Guy Got Trained", true);
}

}  // namespace drillmoor
