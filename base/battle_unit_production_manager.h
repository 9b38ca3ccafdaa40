#pragma once
// A production building that trains units. Its products are entries that stand for a prepared unit (a
// vehicle body, a training slot); a unit is trained once the entries have reached their cap and enough crew
// wait at the waiting places. Crew are recruits or units of another building; before one is sent here the
// building promises, down a chain, where its own finished unit will go: a crew place of one of its target
// buildings, or a place in a formation of its kind. A finished unit walks on to that building, to the
// general's request or into its formation. After so many trained units the ground gets dirty, and the
// building takes no crew until each of its cleaning spots has been cleaned.
//
// Crew, entries and a training under way are saved, so the building comes back after a reload or a kill as
// it was: a training resumes for the time it has left (or finishes at once), with its crew gone into it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/base_types.h"
#include "base/battle_unit_movement_manager.h"
#include "base/cleaning_data.h"
#include "base/raw_material_production_manager.h"
#include "platform/bezier_path.h"

namespace drillmoor {

class GenralRequestTroops;
class MetaBaseCleaner;
class TroopMovementManager;

class BattleUnitProductionManager : public RawMaterialProductionManager {
  public:
    // The finished unit's templates: for troops, by the weapon type of the gun its entry was made from.
    std::vector<Template> troopVariations;
    UnitType unitType = UnitType::troop;
    // Handed to the formation for the finished unit's walk in.
    Ref<BezierPath> unitStartPath;
    float pathTime = 0;
    BuildingState buildingState = BuildingState::vacant;
    bool isCleaned = true;
    // The saved crew count (a key of its own, without the prefix).
    std::string troopSavingName;
    Template troopToInstantiate;  // a crew member made again from the saved count
    // Crew at the waiting places or walking there, in arrival order.
    std::vector<Ref<BattleUnitMovementManager>> waitingTroopList;
    int unitsRequiredForOneUnit = 0;
    // Crew promised to the next unit, walking or waiting.
    int anticipatedAndWaitingTroops = 0;
    // Waiting place k is taken by the k-th crew member.
    std::vector<Ref<Transform>> waitingFormationTransform;
    Ref<GenralRequestTroops> genralRequest;
    // The buildings that take this building's finished units as crew, in priority order.
    std::vector<Ref<BattleUnitProductionManager>> targetBuildings;
    // The building promised the next finished unit.
    Ref<BattleUnitProductionManager> nextTargetBuilding;
    Ref<GameObject> spawnedObj;  // the unit finished last
    Ref<GameObject> trainingTimerIndicator;
    Ref<Image> trainingTimerFillImage;
    uint32_t trainingTimeInterval = 0;
    // Entries one unit uses up; training is tried only once the entries have reached their cap.
    uint32_t producedItemsRequiredForTraining = 1;

    // --- The dirty ground
    std::vector<CleaningData> cleaningData;  // the spots; index = spot number
    Ref<GameObject> cleaningProp;            // shown while dirty
    int cleanupRequiredAfter = 0;            // every n-th trained unit dirties the ground; 0 never
    int noOfTroopsGotTrained = 3;            // not saved: every load starts from the scene's value
    Ref<MetaBaseCleaner> metaBaseCleaner;    // the janitor; a building that can get dirty needs one
    int cleanerPos = 0;                      // the spot the janitor works on next

    // Whether a crew member may be sent here; with the flag the place is promised, down the whole chain.
    // Without it nothing anywhere is promised or recorded.
    bool CheckIfCanCreateUnit(bool incrementAnticipatedTroop);
    // Takes a crew member in: it walks to the next waiting place, and the crew count is saved.
    void MakeUnitComeHere(BattleUnitMovementManager& battleUnit);
    // The saved crew stand at the waiting places again (none while their training resumes).
    void EnableSavedTroop();
    // A troop joins the crew where it stands.
    void AddTroopToWaitingTroops(TroopMovementManager& troop);
    // The catch-up of the entries, and a training under way when the base closed.
    void SyncPlayerPrefs(uint32_t& currentItemTimeProgress) override;
    void SaveProducedItemsPlayerPrefs() override;
    Routine ProduceItems(uint32_t currentProduceTimePassed) override;

    // The weapon type of each entry's gun, oldest first (kNoGunType when its cycle used none).
    const std::vector<int>& EntryGunTypes() const { return entryGunTypes_; }
    // Where crew member k waits.
    const Transform* WaitingPlace(size_t k) const;

    // --- The dirty ground (battle_unit_production_manager_cleaning.cpp)
    // Counts a trained unit; every `cleanupRequiredAfter`-th dirties the ground.
    void OnTroopGotTrained();
    // Every spot dirty, and the building in the janitor's queue.
    void RaiseCleaningRequest();
    // Starts or resumes spot `cleanReq`'s progress over `fillTimer` seconds, from where it stands;
    // `increaseCount` for the janitor, who then moves on to the next spot.
    void StartCleanTimerUI(float fillTimer, int cleanReq, bool increaseCount);
    // Pauses a spot's progress, which stays dirty. A clean spot stays clean.
    void StopCleaTime(int cleanReq);
    void CleaningComplete(int n);
    bool CheckIfAllSpotsAreCleaned() const;
    // Where the janitor goes for spot `cleanerPos`.
    Vector3 GetCleanerTargetPosition() const;
    void ChangeTrainingGroundState(BuildingState state);
    // Spot n, or nullptr when there is none.
    CleaningData* Spot(int n);
    const CleaningData* Spot(int n) const;

  protected:
    // The chain promise alone (reservation steps for the target buildings and the formation), passing the
    // flag on.
    virtual bool CheckIfThereIsEmptySpaceInTargetPosition(bool incrementAnticipatedTroop);
    // The visible part of training; here each waits a frame.
    virtual Routine TrainingStartEnum();
    virtual Routine TrainingEndEnum();
    virtual Routine ItemProducedEnum();

    void RestoreProducts(int saved, const std::vector<int>& caughtUpGunTypes) override;
    void SaveCrewCount() const;

  private:
    // Where the next finished unit goes: a target building that takes it, else a formation place.
    bool ReserveChain(bool incrementAnticipatedTroop);
    bool CanTrain() const;
    // The training of one unit, `secondsDone` into its timer.
    Routine Train(uint32_t secondsDone);
    // Once the formations stand, a building that came back with crew or a training promises its unit's place
    // again, and the training goes on.
    Routine SettleRestoredState();
    void FinishTraining();
    // The finished unit, made from the template its first entry's gun calls for.
    GameObject* SpawnFinishedUnit();
    void HandOff(GameObject& unit);
    TimerStamp TrainingStart() const;
    void ShowDirt(CleaningData& spot, bool dirty);

    std::vector<int> entryGunTypes_;
    // The crew count the load found, still to have its place promised.
    int restoredCrew_ = 0;
    // Seconds into the training the load found under way.
    std::optional<uint32_t> resumeTraining_;
    // A promise is being asked down the chain (a chain that loops back here is refused).
    bool reserving_ = false;
};

}  // namespace drillmoor
