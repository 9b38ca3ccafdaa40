/*
 * Turns inputs into stored entries and, once the store is full and a crew is there, trains a
 * battle unit and sends it on to another building, the general or a formation.
 * CheckIfCanCreateUnit asks for room or, with its flag set, reserves it down the chain. Crew then
 * comes through MakeUnitComeHere or AddTroopToWaitingTroops, which start production again.
 * ProduceItems loops over product cycles and Train, and FinishTraining makes the unit and hands it
 * off. Crew count, entries and training start are saved, so a reopened game can resume.
 */
#include "base/battle_unit_production_manager.h"

#include <algorithm>

#include "base/genral_request_troops.h"
#include "base/scoped_tween.h"
#include "base/troop_movement_manager.h"
#include "base/troop_placement_manager.h"
#include "core/scene_objects.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/text_format.h"
#include "platform/typed_settings.h"

namespace drillmoor {

// --- Promises down the chain

bool BattleUnitProductionManager::CheckIfCanCreateUnit(bool incrementAnticipatedTroop) {
    // With the flag false this is a plain question; with true it also takes a crew place, so a
    // caller that passes true has to deliver the member. The count includes members promised but
    // not yet here: with three needed, the fourth request is refused until FinishTraining sets the
    // count back to zero.
    if (!IsUnlocked()) return false;
    if (buildingState == BuildingState::occupied || buildingState == BuildingState::uncleaned) return false;
    if (anticipatedAndWaitingTroops >= unitsRequiredForOneUnit) return false;
    return CheckIfThereIsEmptySpaceInTargetPosition(incrementAnticipatedTroop);
}

bool BattleUnitProductionManager::CheckIfThereIsEmptySpaceInTargetPosition(bool incrementAnticipatedTroop) {
    // The first crew member of the next unit decides where that unit goes; the others follow it.
    if (anticipatedAndWaitingTroops == 0 && !ReserveChain(incrementAnticipatedTroop)) return false;
    if (incrementAnticipatedTroop) ++anticipatedAndWaitingTroops;
    return true;
}

// Finds room for the finished unit: first in the target buildings, in list order, then in the
// formations. A target answers through its own CheckIfCanCreateUnit, so one call can reserve
// through several buildings.
bool BattleUnitProductionManager::ReserveChain(bool incrementAnticipatedTroop) {
    // Stops endless recursion when buildings target each other: if A asks B and B asks A again,
    // the inner call finds the flag set and answers no. The flag must therefore be cleared before
    // the method returns.
    if (reserving_) return false;
    reserving_ = true;
    bool found = false;
    for (const Ref<BattleUnitProductionManager>& target : targetBuildings) {
        if (!target || !target->CheckIfCanCreateUnit(incrementAnticipatedTroop)) continue;
        // Remembered only for a real reservation; a mere question must not change where the next
        // unit goes. When a formation takes the unit, this is left unset.
        if (incrementAnticipatedTroop) nextTargetBuilding = target;
        found = true;
        break;
    }
    if (!found && TroopPlacementManager::instance)
        found = TroopPlacementManager::instance->CanAddTo(unitType, incrementAnticipatedTroop);
    reserving_ = false;
    return found;
}

// --- Crew

const Transform* BattleUnitProductionManager::WaitingPlace(size_t k) const {
    // An index past the end gets the last place: with three places, k = 5 gives index 2.
    if (waitingFormationTransform.empty()) return nullptr;
    return waitingFormationTransform[std::min(k, waitingFormationTransform.size() - 1)].Get();
}

void BattleUnitProductionManager::SaveCrewCount() const {
    // An empty name means that this building does not save its crew. Otherwise just the number is
    // kept, and EnableSavedTroop makes the members again from a template.
    if (troopSavingName.empty()) return;
    Settings::SetInt(troopSavingName, static_cast<int>(waitingTroopList.size()));
}

void BattleUnitProductionManager::MakeUnitComeHere(BattleUnitMovementManager& battleUnit) {
    const size_t k = waitingTroopList.size();
    if (k >= waitingFormationTransform.size())
        Log::Error("BattleUnitProductionManager \"" + itemInfoSavingName + "\": no waiting place " +
                   Format::Int(static_cast<long long>(k)) + " for a crew member");
    const Transform* place = WaitingPlace(k);
    const Vector3 target = place ? place->Position() : GetTransform().Position();
    const Quaternion facing = place ? place->Rotation() : GetTransform().Rotation();
    // Listed and saved when it sets out, not when it arrives, so a game closed during the walk
    // finds the member at its waiting place on return.
    waitingTroopList.push_back(&battleUnit);
    SaveCrewCount();
    Settings::Save();
    // The walk takes time, and the building or the unit may be destroyed meanwhile; the action
    // checks both references before it uses them.
    const Ref<BattleUnitProductionManager> self(this);
    const Ref<BattleUnitMovementManager> member(battleUnit);
    battleUnit.SendTroopTo(target, false, true, [self, member, target, facing] {
        if (member) {
            // Arrive has just given the unit its parent's facing and the agent stops near the
            // target, so the exact place and facing are set here.
            member->GetTransform().SetPosition(target);
            member->GetTransform().SetRotation(facing);
        }
        if (self) self->StartProductionEnum(0);
    });
}

// For a troop that needs no walk: it joins the crew where it stands and production starts at once.
void BattleUnitProductionManager::AddTroopToWaitingTroops(TroopMovementManager& troop) {
    waitingTroopList.push_back(&troop);
    SaveCrewCount();
    StartProductionEnum(0);
}

// Relies on SyncPlayerPrefs having run, since resumeTraining_ decides whether the crew is made
// again or is already in training.
void BattleUnitProductionManager::EnableSavedTroop() {
    if (troopSavingName.empty()) return;
    int crew = Settings::GetInt(troopSavingName, 0);
    const int places = static_cast<int>(waitingFormationTransform.size());
    if (crew < 0 || crew > places) {
        // With three places, a saved 5 is read as 3 and a saved -1 as 0. The loop below indexes
        // the places by this number, so it must not exceed them.
        const int usable = std::clamp(crew, 0, places);
        Log::Error("BattleUnitProductionManager \"" + itemInfoSavingName + "\": \"" + troopSavingName +
                   "\" holds " + Format::Int(crew) + " crew, read as " + Format::Int(usable));
        crew = usable;
    }
    // The restored crew fills its promised places again, so new requests are counted on top of it.
    anticipatedAndWaitingTroops = crew;
    restoredCrew_ = crew;
    // The crew of a training under way went into it.
    if (resumeTraining_) return;
    while (static_cast<int>(waitingTroopList.size()) < crew) {
        const Transform* place = waitingFormationTransform[waitingTroopList.size()].Get();
        GameObject* member = Spawn(troopToInstantiate, place ? place->Position() : GetTransform().Position(),
                                   place ? place->Rotation() : Quaternion::Identity());
        auto* movement = member ? member->Get<BattleUnitMovementManager>() : nullptr;
        if (!movement) {
            Log::Error("BattleUnitProductionManager \"" + itemInfoSavingName +
                       "\": its crew cannot be made again");
            return;
        }
        waitingTroopList.push_back(movement);
    }
}

// --- Entries and their catch-up

void BattleUnitProductionManager::RestoreProducts(int saved, const std::vector<int>& caughtUpGunTypes) {
    // The gun types are matched to the saved entries by position. With saved = 3 and stored {1, 2}
    // the entries become 1, 2 and kNoGunType, followed by those caught up while away. saved must
    // be zero or more, as the loop casts it to size_t.
    const std::vector<int> stored = TypedSettings::GetList<int>(Key(" produced items gun type"), {});
    entryGunTypes_.clear();
    for (size_t k = 0; k < static_cast<size_t>(saved); ++k)
        entryGunTypes_.push_back(k < stored.size() ? stored[k] : kNoGunType);
    entryGunTypes_.insert(entryGunTypes_.end(), caughtUpGunTypes.begin(), caughtUpGunTypes.end());
    // One empty slot for each gun type: both lists must keep the same length and order, as
    // FinishTraining removes from the front of each.
    manufacturedItems.assign(entryGunTypes_.size(), {});
}

void BattleUnitProductionManager::SaveProducedItemsPlayerPrefs() {
    RawMaterialProductionManager::SaveProducedItemsPlayerPrefs();
    TypedSettings::SetList(Key(" produced items gun type"), entryGunTypes_);
}

TimerStamp BattleUnitProductionManager::TrainingStart() const {
    return {Key(" Training Start Time"), Key(" Training Start Date")};
}

void BattleUnitProductionManager::SyncPlayerPrefs(uint32_t& currentItemTimeProgress) {
    // No unit is made while the base is closed: only the entries catch up.
    RawMaterialProductionManager::SyncPlayerPrefs(currentItemTimeProgress);
    resumeTraining_.reset();
    // Capped at the full training time: with an interval of 30, an absence of 500 seconds gives 30
    // and the resumed training has nothing left to wait. Without a stamp no training was under
    // way.
    if (const std::optional<int64_t> since = TrainingStart().SecondsSince())
        resumeTraining_ = static_cast<uint32_t>(std::min<int64_t>(*since, trainingTimeInterval));
}

// --- Production and training

bool BattleUnitProductionManager::CanTrain() const {
    const size_t entries = manufacturedItems.size();
    // The store must be full, even if a unit uses less: with room for three entries and two
    // required, training waits for the third.
    return entries >= maxItemsThatCanBeProduced && entries >= producedItemsRequiredForTraining &&
           static_cast<int>(waitingTroopList.size()) >= unitsRequiredForOneUnit;
}

Routine BattleUnitProductionManager::ProduceItems(uint32_t currentProduceTimePassed) {
    co_await EndOfFrame{};
    // Runs before the first cycle, as a training that was under way has to finish before new
    // products are made.
    if (restoredCrew_ > 0 || resumeTraining_) co_await SettleRestoredState();
    ScopedTween fill;
    uint32_t done = currentProduceTimePassed;
    while (InputsReady()) {
        if (manufacturedItems.size() < maxItemsThatCanBeProduced && productionInterval > 0) {
            // Keeps the unsigned subtraction below from wrapping when more time has passed than a
            // cycle takes. With an interval of 10 and 4 seconds done, the wait is 6.
            done = std::min(done, productionInterval);
            SaveLastProducedTime(done);
            fill = StartProductionTimer(done);
            co_await Wait(static_cast<float>(productionInterval - done));
            Show(spawnTimerIndicator, false);
            // The inputs go and the entry comes in one frame, saved together.
            entryGunTypes_.push_back(Consume());
            manufacturedItems.push_back({});
            SaveRawMatsPlayerPrefs();
            SaveProducedItemsPlayerPrefs();
            SaveLastProducedTime();
            RefreshTexts();
            co_await ItemProducedEnum();
            // The time carried in counts for the first cycle alone.
            done = 0;
            continue;
        }
        // The store is full but the crew is not complete. The loop ends here, and the next member
        // to arrive starts production again.
        if (!CanTrain()) break;
        co_await Train(0);
    }
    ClearTimeData();
    Show(spawnTimerIndicator, false);
}

Routine BattleUnitProductionManager::SettleRestoredState() {
    // The formations are rebuilt a moment after the scene opens; a promise made before that would be
    // measured against empty formations.
    while (TroopPlacementManager::instance && !TroopPlacementManager::instance->IsRestored())
        co_await NextFrame{};
    // Copied first, because the member is cleared before Train runs; otherwise a later start of
    // ProduceItems would settle the same state again.
    const std::optional<uint32_t> training = resumeTraining_;
    // The target of the coming unit is not saved, so it is reserved anew. ReserveChain is called
    // directly: the restored count is already above zero, and
    // CheckIfThereIsEmptySpaceInTargetPosition would skip the reservation.
    if (restoredCrew_ > 0 || training) ReserveChain(true);
    restoredCrew_ = 0;
    resumeTraining_.reset();
    if (training) co_await Train(*training);
}

Routine BattleUnitProductionManager::Train(uint32_t secondsDone) {
    // From here CheckIfCanCreateUnit refuses new crew.
    buildingState = BuildingState::occupied;
    // No product cycle runs while a unit trains.
    ClearTimeData();
    co_await TrainingStartEnum();
    const uint32_t done = std::min(secondsDone, trainingTimeInterval);
    // Stored after TrainingStartEnum, so the time that takes is not counted as training. A resumed
    // training stores its progress again: with 12 of 30 seconds done, the bar starts at 0.4 and 18
    // seconds are left.
    TrainingStart().Store(done);
    Settings::Save();
    ScopedTween fill;
    Show(trainingTimerIndicator, true);
    const float left = static_cast<float>(trainingTimeInterval - done);
    if (trainingTimerFillImage) {
        trainingTimerFillImage->SetFillAmount(
            trainingTimeInterval > 0 ? static_cast<float>(done) / static_cast<float>(trainingTimeInterval)
                                     : 1);
        fill = Tween::Fill(*trainingTimerFillImage, 1, left);
    }
    co_await Wait(left);
    Show(trainingTimerIndicator, false);
    // The stamp stays until FinishTraining, so a game closed during this step resumes the training
    // instead of losing the unit.
    co_await TrainingEndEnum();
    FinishTraining();
}

GameObject* BattleUnitProductionManager::SpawnFinishedUnit() {
    // The oldest entry decides the unit's gun. A type without a template of its own falls back to
    // the first: with four variations, type 5 gives index 0.
    const int gunType = entryGunTypes_.empty() ? kNoGunType : entryGunTypes_.front();
    const bool known = gunType >= 0 && static_cast<size_t>(gunType) < troopVariations.size() &&
                       troopVariations[static_cast<size_t>(gunType)];
    if (troopVariations.empty()) {
        Log::Error("BattleUnitProductionManager \"" + itemInfoSavingName + "\": no template for its unit");
        return nullptr;
    }
    const Transform* at = useDiffrentSpawnPos && otherSpawnPos ? otherSpawnPos.Get() : spawnPos.Get();
    GameObject* unit = Spawn(troopVariations[known ? static_cast<size_t>(gunType) : 0],
                             at ? at->Position() : GetTransform().Position(),
                             at ? at->Rotation() : GetTransform().Rotation());
    // The troop carries the gun it was trained with.
    if (auto* troop = unit && known ? unit->Get<TroopMovementManager>() : nullptr)
        if (gunType <= static_cast<int>(WeaponType::M134))
            troop->troopWeaponType = static_cast<WeaponType>(gunType);
    return unit;
}

void BattleUnitProductionManager::FinishTraining() {
    anticipatedAndWaitingTroops = 0;
    // An uncleaned state set while training ended is kept, so the building stays closed to new
    // crew.
    if (buildingState != BuildingState::uncleaned) buildingState = BuildingState::vacant;
    // Has to come before the erasing below, since it reads the front entry.
    GameObject* unit = SpawnFinishedUnit();
    spawnedObj = unit;
    // Takes the oldest entries: with two required, {3, 1, 0} leaves {0}, and the unit made above
    // carries gun 3.
    const size_t used = std::min<size_t>(producedItemsRequiredForTraining, manufacturedItems.size());
    manufacturedItems.erase(manufacturedItems.begin(), manufacturedItems.begin() + static_cast<long>(used));
    entryGunTypes_.erase(entryGunTypes_.begin(),
                         entryGunTypes_.begin() + static_cast<long>(std::min(used, entryGunTypes_.size())));
    // The entries, the crew, the training and where the unit went are saved in one frame: a kill never finds
    // the unit both made and still to be made.
    SaveProducedItemsPlayerPrefs();
    SaveCrewCount();
    TrainingStart().Delete();
    RefreshTexts();
    // The hand-off may call Settings::Save itself through MakeUnitComeHere. By then the entries
    // are gone and the stamp is deleted, so that save already holds the finished state.
    if (unit) HandOff(*unit);
    // Cleared after HandOff has read it, so the next unit does not inherit this target.
    nextTargetBuilding = nullptr;
    Settings::Save();
}

void BattleUnitProductionManager::HandOff(GameObject& unit) {
    auto* movement = unit.Get<BattleUnitMovementManager>();
    // The reserved building comes first, then the general, then the formation. A unit without a
    // movement component cannot walk to the first two and goes to the formation.
    if (nextTargetBuilding && movement) {
        nextTargetBuilding->MakeUnitComeHere(*movement);
        return;
    }
    if (genralRequest && movement) {
        switch (unitType) {
            case UnitType::troop:
                genralRequest->CanSoldierComeHere(*movement);
                return;
            case UnitType::tank:
                genralRequest->CanTankComeHere(*movement);
                return;
            case UnitType::jeep:
                genralRequest->CanJeepComeHere(*movement);
                return;
            case UnitType::Jet:
                genralRequest->CanJetComeHere(*movement);
                return;
            case UnitType::Ship:
                return;  // the general takes no ships: it stays where it was made
        }
    }
    if (TroopPlacementManager::instance)
        TroopPlacementManager::instance->AddTo(unitType, &unit, unitStartPath.Get(), pathTime);
}

// Train waits for this to end before the clock starts; here it is a zero wait.
Routine BattleUnitProductionManager::TrainingStartEnum() {
    co_await Wait(0);
}

// Runs between the end of the timer and the making of the unit.
Routine BattleUnitProductionManager::TrainingEndEnum() {
    co_await Wait(0);
}

// ProduceItems waits for this after each saved entry, so time spent here delays the next cycle.
Routine BattleUnitProductionManager::ItemProducedEnum() {
    co_await Wait(0);
}

}  // namespace drillmoor
