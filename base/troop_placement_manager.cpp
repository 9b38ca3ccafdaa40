/*
 * Keeps the army as lists of entries per formation, and derives places, counts and saved values
 * from those lists. A building first reserves through CanAddTo, then hands the unit to AddTo,
 * which lists it, sends it off, saves its kind and refreshes the counts. Restore runs the other
 * way, from the settings to fresh entries, and has to come before the first hand-over, since a
 * save writes the whole kind. The named methods per kind only pass their kind to one shared
 * method. An entry may have no unit object, so the size of a list, not the objects in the scene,
 * is the strength of the army.
 */
#include "base/troop_placement_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/ideal_ui_manager.h"
#include "base/troop_movement_manager.h"
#include "core/scene_objects.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/text_format.h"
#include "platform/tween.h"
#include "platform/typed_settings.h"

namespace drillmoor {

namespace {

// Holds a list of weapon numbers, one per troop; the vehicle keys in CountKey hold a plain count.
constexpr const char* kTroopKey = "Troop Type List";
constexpr float kRestoreDelay = 0.2f;
constexpr int kTroopRaise = 15;
constexpr int kVehicleRaise = 1;
constexpr float kPathEnd = 0.99999f;
// More units of a kind than a base can ever have trained: a saved number above it cannot be used.
constexpr int kMostSavedUnits = 100000;
// The loops over all kinds run through this list: a kind left out would be neither checked,
// restored nor reset.
constexpr UnitType kKinds[] = {UnitType::troop, UnitType::tank, UnitType::jeep, UnitType::Jet,
                               UnitType::Ship};

// These strings are the stored format. Under a changed vehicle key, an existing count would no
// longer be found and would read as 0.
const char* CountKey(UnitType kind) {
    switch (kind) {
        case UnitType::tank:
            return "Tank Troop Count";
        case UnitType::jeep:
            return "Jeep Troop Count";
        case UnitType::Jet:
            return "Jet Troop Count";
        case UnitType::Ship:
            return "Ship Troop Count";
        case UnitType::troop:
            break;
    }
    return kTroopKey;
}

// At least 1, because PlaceOf divides by it.
int RowLength(const FormationInfo& formation) {
    return std::max(1, formation.membersInARow);
}

// Counts entries, including those without an object, such as restored troops.
int Listed(const std::vector<FormationInfo>& formations) {
    int count = 0;
    for (const FormationInfo& formation : formations)
        count += static_cast<int>(formation.unitsInFormation.size());
    return count;
}

// May be null; callers test it or fall back to no parent and no rotation.
Transform* AnchorOf(FormationInfo& formation) {
    return formation.formationPos.Get();
}

}  // namespace

// The first manager created stays. A later one destroys its own object and never becomes the
// instance, which OnActivated checks again before it schedules anything.
void TroopPlacementManager::OnCreated() {
    if (instance) {
        Destroy(&Owner());
        return;
    }
    instance = this;
}

void TroopPlacementManager::OnActivated() {
    if (instance != this) return;
    CheckLayout();
    // A hand-over may already have brought the formations up from the store.
    if (!restored_) Schedule("SyncAllTroopInfo", kRestoreDelay, &TroopPlacementManager::SyncAllTroopInfo);
}

// Only reports: the layout is left as it is, and RowLength makes such a formation a single column.
void TroopPlacementManager::CheckLayout() const {
    for (const UnitType kind : kKinds)
        for (const FormationInfo& formation : FormationsOf(kind))
            if (formation.membersInARow < 1)
                Log::Error("TroopPlacementManager: formation \"" + formation.formationName + "\" has " +
                           Format::Int(formation.membersInARow) + " places a row, read as 1");
}

std::vector<FormationInfo>& TroopPlacementManager::FormationsOf(UnitType kind) {
    // The cast is sound because this overload runs on a non-const manager. It keeps the choice of
    // list in one switch.
    return const_cast<std::vector<FormationInfo>&>(std::as_const(*this).FormationsOf(kind));
}

const std::vector<FormationInfo>& TroopPlacementManager::FormationsOf(UnitType kind) const {
    switch (kind) {
        case UnitType::tank:
            return tankFormations;
        case UnitType::jeep:
            return jeepFormations;
        case UnitType::Jet:
            return jetFormations;
        case UnitType::Ship:
            return shipFormation;
        case UnitType::troop:
            break;
    }
    return troopFormations;
}

// With 4 members a row, 2 between troops and 3 between rows, unit 6 is in column 6 % 4 = 2 of row
// 6 / 4 = 1, so it stands at the origin plus (4, 0, 3). Without an anchor the grid starts at the
// world's zero point. The capacity is not checked here; callers do that.
Vector3 TroopPlacementManager::PlaceOf(const FormationInfo& formation, size_t k) {
    const Vector3 origin = formation.formationPos ? formation.formationPos->Position() : Vector3::Zero();
    const size_t row = static_cast<size_t>(RowLength(formation));
    return origin + Vector3{formation.spaceBetweenTroops * static_cast<float>(k % row), 0,
                            formation.spaceBetweenRows * static_cast<float>(k / row)};
}

// --- Reservation

bool TroopPlacementManager::CanAddTo(UnitType kind, bool incrementAnticipatedTroop) {
    for (FormationInfo& formation : FormationsOf(kind)) {
        // This number covers listed units and open promises together. Listing a unit does not
        // raise it, since the promise made beforehand already holds its place. With a maximum of
        // 10 and a number of 9, one reservation succeeds here and the next moves on to the
        // following formation.
        if (formation.aniticipatedTroopsAndTroopsInFormation >= formation.maxPlayersInFormation) continue;
        // Without the flag the call is a pure question, and asking twice gives the same answer.
        if (incrementAnticipatedTroop) ++formation.aniticipatedTroopsAndTroopsInFormation;
        return true;
    }
    return false;
}

bool TroopPlacementManager::CanAddToTroopFormation(bool incrementAnticipatedTroop) {
    return CanAddTo(UnitType::troop, incrementAnticipatedTroop);
}
bool TroopPlacementManager::CanAddToTankFormation(bool incrementAnticipatedTroop) {
    return CanAddTo(UnitType::tank, incrementAnticipatedTroop);
}
bool TroopPlacementManager::CanAddToJeepFormation(bool incrementAnticipatedTroop) {
    return CanAddTo(UnitType::jeep, incrementAnticipatedTroop);
}
bool TroopPlacementManager::CanAddToJetFormation(bool incrementAnticipatedTroop) {
    return CanAddTo(UnitType::Jet, incrementAnticipatedTroop);
}
bool TroopPlacementManager::CanAddToShipFormation(bool incrementAnticipatedTroop) {
    return CanAddTo(UnitType::Ship, incrementAnticipatedTroop);
}

// --- Hand-over

FormationInfo* TroopPlacementManager::FormationForNewUnit(UnitType kind) {
    // Chosen by units listed, not by places promised, so a unit may land in another formation than
    // the one its reservation was counted in.
    std::vector<FormationInfo>& formations = FormationsOf(kind);
    if (formations.empty()) return nullptr;
    for (FormationInfo& formation : formations)
        if (static_cast<int>(formation.unitsInFormation.size()) < formation.maxPlayersInFormation)
            return &formation;
    // All are full: the unit still gets an entry, so it is counted and saved.
    return &formations.back();
}

void TroopPlacementManager::List(UnitType kind, FormationInfo& formation, BattleUnitMovementManager& unit) {
    const auto* troop = dynamic_cast<const TroopMovementManager*>(&unit);
    // Only a troop component handed over as a troop keeps its weapon; any other unit is entered as
    // Rifle, a value that is not saved for vehicles.
    const WeaponType weapon = kind == UnitType::troop && troop ? troop->troopWeaponType : WeaponType::Rifle;
    formation.unitsInFormation.push_back({&unit, weapon});
}

void TroopPlacementManager::AddTo(UnitType kind, GameObject* troopObj, BezierPath* movementPath,
                                  float PathTime) {
    // A unit handed over before the restore would be saved over what the store holds: the store comes first.
    if (!restored_) SyncAllTroopInfo();
    // Looked up after the restore, which may have rebuilt the lists that FormationForNewUnit
    // points into.
    auto* unit = troopObj ? troopObj->Get<BattleUnitMovementManager>() : nullptr;
    FormationInfo* formation = FormationForNewUnit(kind);
    if (!unit || !formation) {
        Log::Error(std::string("TroopPlacementManager: ") +
                   (unit ? "a unit of a kind without formations" : "a unit without movement") +
                   " was handed over; it stays where it is");
        // Nothing is listed or saved on this path; only the counts and the HUD are refreshed.
        UpdateBattleUnitCount();
        return;
    }
    // Read before the unit is listed, so k is the index its entry is about to get. With 7 units
    // listed, the new one is k = 7 and takes the eighth place.
    const size_t k = formation->unitsInFormation.size();
    // False only when the last formation is full too; the unit is then neither reparented nor
    // moved.
    const bool hasPlace = static_cast<int>(k) < formation->maxPlayersInFormation;
    if (hasPlace) {
        if (Transform* anchor = AnchorOf(*formation)) troopObj->GetTransform().SetParent(anchor, true);
        Walk(kind, *unit, PlaceOf(*formation, k), movementPath, PathTime);
    }
    // Listed at once, before it arrives, so the next unit gets the next place.
    List(kind, *formation, *unit);
    // Saved while the unit is still on its way, so leaving the base before it arrives does not
    // lose it.
    Save(kind);
    UpdateBattleUnitCount();
}

void TroopPlacementManager::Walk(UnitType kind, BattleUnitMovementManager& unit, Vector3 place,
                                 BezierPath* path, float pathTime) {
    // Without a path the unit goes straight to its place; with one, a tween carries it along the
    // path and the walk to its place begins when that ends.
    if (!path) {
        // Troops are counted rather than shown: one that marches in vanishes at its place.
        unit.SendTroopTo(place, kind == UnitType::troop, true);
        return;
    }
    // The agent is switched off so that it does not steer the unit while the tween sets its
    // position.
    if (unit.agent) unit.agent->SetEnabled(false);
    // The callbacks run in later frames, when the path or the unit may be destroyed. These
    // references can be tested then, which raw pointers could not.
    const Ref<BezierPath> along(*path);
    const Ref<BattleUnitMovementManager> walker(unit);
    Tween::Float([] { return 0.f; },
                 [along, walker](float t) {
                     if (!along || !walker) return;
                     walker->GetTransform().SetPosition(along->PointAtTime(t, PathEnd::Loop));
                     walker->GetTransform().SetRotation(along->RotationAtTime(t, PathEnd::Loop));
                 },
                 kPathEnd, pathTime, &unit.Owner())
        .SetEase(Ease::Linear)
        .OnComplete([walker, place] {
            // The flag is false for troops as well here, unlike in the direct walk above.
            if (walker) walker->SendTroopTo(place, false, true);
        });
}

void TroopPlacementManager::AddToTroopFormation(GameObject* troopObj, BezierPath* movementPath,
                                                float PathTime) {
    AddTo(UnitType::troop, troopObj, movementPath, PathTime);
}
void TroopPlacementManager::AddToTankFormation(GameObject* troopObj, BezierPath* movementPath,
                                               float PathTime) {
    AddTo(UnitType::tank, troopObj, movementPath, PathTime);
}
void TroopPlacementManager::AddToJeepFormation(GameObject* troopObj, BezierPath* movementPath,
                                               float PathTime) {
    AddTo(UnitType::jeep, troopObj, movementPath, PathTime);
}
void TroopPlacementManager::AddToJetFormation(GameObject* troopObj, BezierPath* movementPath,
                                              float PathTime) {
    AddTo(UnitType::Jet, troopObj, movementPath, PathTime);
}
void TroopPlacementManager::AddToShipFormation(GameObject* troopObj, BezierPath* movementPath,
                                               float PathTime) {
    AddTo(UnitType::Ship, troopObj, movementPath, PathTime);
}

void TroopPlacementManager::AddTroopIntoList(GameObject* troopObj) {
    auto* unit = troopObj ? troopObj->Get<BattleUnitMovementManager>() : nullptr;
    FormationInfo* formation = FormationForNewUnit(UnitType::troop);
    // A missing unit or formation is passed over silently, where AddTo logs it.
    if (!unit || !formation) return;
    List(UnitType::troop, *formation, *unit);
    SaveTroopInfo();
    UpdateBattleUnitCount();
}

// --- Saving

void TroopPlacementManager::Save(UnitType kind) {
    // Rewrites the whole kind from its lists. The formation an entry belongs to is not saved:
    // Restore deals the units out again from the front, so after a change of capacity they may
    // stand in other formations.
    const std::vector<FormationInfo>& formations = FormationsOf(kind);
    if (kind == UnitType::troop) {
        std::vector<int> weapons;
        // Formation order, then list order. Two riflemen in the first formation and one in the
        // second give three numbers in a single list, with no mark between the formations.
        for (const FormationInfo& formation : formations)
            for (const FormationEntry& entry : formation.unitsInFormation)
                weapons.push_back(static_cast<int>(entry.weaponType));
        TypedSettings::SetList(kTroopKey, weapons);
    } else {
        Settings::SetInt(CountKey(kind), Listed(formations));
    }
    Settings::Save();
}

void TroopPlacementManager::SaveTroopInfo() {
    Save(UnitType::troop);
}
void TroopPlacementManager::SaveTankInfo() {
    Save(UnitType::tank);
}
void TroopPlacementManager::SaveJeepInfo() {
    Save(UnitType::jeep);
}
void TroopPlacementManager::SaveJetInfo() {
    Save(UnitType::Jet);
}
void TroopPlacementManager::SaveShipInfo() {
    Save(UnitType::Ship);
}

// --- Restore

std::vector<WeaponType> TroopPlacementManager::SavedUnits(UnitType kind) const {
    // Gives a usable list whatever the store holds: a negative count, too many units and an
    // unknown weapon are logged and replaced, and the stored value itself is left alone.
    const std::string key = CountKey(kind);
    std::vector<int> saved;
    if (kind == UnitType::troop) {
        // A base that has never saved its troops starts with eight riflemen.
        saved = TypedSettings::GetList<int>(key, std::vector<int>(8, 0));
    } else {
        const int count = Settings::GetInt(key, 0);
        if (count < 0)
            Log::Error("TroopPlacementManager: \"" + key + "\" holds " + Format::Int(count) + ", read as 0");
        // Clamped to one above the limit so that the check below still notices the excess. A count
        // of 250000 becomes 100001, is logged there and cut to 100000; a count of -3 becomes 0.
        // The clamp also keeps a huge number from allocating a huge list.
        saved.assign(static_cast<size_t>(std::clamp(count, 0, kMostSavedUnits + 1)), 0);
    }
    if (saved.size() > static_cast<size_t>(kMostSavedUnits)) {
        Log::Error("TroopPlacementManager: \"" + key + "\" holds more units than a base can have, read as " +
                   Format::Int(kMostSavedUnits));
        saved.resize(static_cast<size_t>(kMostSavedUnits));
    }
    std::vector<WeaponType> units;
    units.reserve(saved.size());
    for (const int weapon : saved) {
        // Checked before the cast below, so no value outside the known weapons enters the army.
        // The troop itself is kept, and the total stays as saved.
        if (weapon < 0 || weapon > static_cast<int>(WeaponType::M134)) {
            Log::Error("TroopPlacementManager: \"" + key + "\" holds a troop of weapon type " +
                       Format::Int(weapon) + ", read as a rifleman");
            units.push_back(WeaponType::Rifle);
            continue;
        }
        units.push_back(static_cast<WeaponType>(weapon));
    }
    return units;
}

void TroopPlacementManager::Restore(UnitType kind) {
    // Rebuilds one kind in three steps: note the open promises and clear the lists, deal the saved
    // units out from the first formation on, then set the reservation numbers again. The order
    // matters, because the promises can only be worked out while the old entries are still there.
    std::vector<FormationInfo>& formations = FormationsOf(kind);
    if (formations.empty()) return;
    // Promises made before the restore are kept on top of what it lists.
    std::vector<int> promised;
    for (FormationInfo& formation : formations) {
        // With a number of 5 and 3 units listed, 2 promises are open; if 4 units are then
        // restored, the number becomes 6. The floor of 0 covers units listed without a
        // reservation, which would otherwise give a negative promise.
        promised.push_back(std::max(0, formation.aniticipatedTroopsAndTroopsInFormation -
                                           static_cast<int>(formation.unitsInFormation.size())));
        // Destroyed before the list is cleared, since the entries are what leads to these objects;
        // left alone, they would stand beside the new ones.
        for (const FormationEntry& entry : formation.unitsInFormation)
            if (entry.unit) Destroy(&entry.unit->Owner());
        formation.unitsInFormation.clear();
    }
    // Only moves forward, as the formations fill in order. With capacities of 10 and 5 and 18
    // saved units, the first gets 10 and the last gets 8, of which 3 have no place.
    size_t current = 0;
    for (const WeaponType weapon : SavedUnits(kind)) {
        // A loop rather than a single step, so that formations with a capacity of 0 are passed
        // over. The last formation is never left, whatever it holds.
        while (current + 1 < formations.size() &&
               static_cast<int>(formations[current].unitsInFormation.size()) >=
                   formations[current].maxPlayersInFormation)
            ++current;
        FormationInfo& formation = formations[current];
        const size_t k = formation.unitsInFormation.size();
        // Starts without a unit. It is listed even if nothing is spawned for it, so the count
        // matches the saved one.
        FormationEntry entry{{}, weapon};
        // Troops are never shown after a restore; vehicles stand on their places. A unit beyond the last
        // place is listed without one.
        if (kind != UnitType::troop && static_cast<int>(k) < formation.maxPlayersInFormation &&
            !formation.prefabVariationOfUnits.empty()) {
            Transform* anchor = AnchorOf(formation);
            const Quaternion facing = anchor ? anchor->Rotation() : Quaternion::Identity();
            // The first template is used for every vehicle of the formation, since only a count
            // was saved.
            if (GameObject* object =
                    Spawn(formation.prefabVariationOfUnits[0], PlaceOf(formation, k), facing, anchor)) {
                entry.unit = object->Get<BattleUnitMovementManager>();
                if (entry.unit) entry.unit->PlaceTroopAt(PlaceOf(formation, k));
            }
        }
        formation.unitsInFormation.push_back(entry);
    }
    // Runs after the dealing, when the list sizes are final; promised has one item per formation
    // in the same order. The sum may exceed the capacity, and CanAddTo then offers no place there.
    for (size_t i = 0; i < formations.size(); ++i)
        formations[i].aniticipatedTroopsAndTroopsInFormation =
            static_cast<int>(formations[i].unitsInFormation.size()) + promised[i];
}

void TroopPlacementManager::SyncAllTroopInfo() {
    // AddTo can call this before the delay is over. The pending call would otherwise rebuild all
    // the formations a second time.
    Cancel("SyncAllTroopInfo");
    for (const UnitType kind : kKinds) Restore(kind);
    // Set once all kinds are rebuilt; from then on AddTo goes straight to the lists and
    // OnActivated schedules no further restore.
    restored_ = true;
    UpdateBattleUnitCount();
}

// --- Counts

void TroopPlacementManager::UpdateBattleUnitCount() {
    // Counted afresh from the lists rather than adjusted by each change, so a caller only has to
    // call this after changing them.
    troopCount = Listed(troopFormations);
    tankCount = Listed(tankFormations);
    jeepCount = Listed(jeepFormations);
    jetCount = Listed(jetFormations);
    shipCount = Listed(shipFormation);
    // With a requirement of 20, 19 troops hide the area and 20 show it.
    const bool ready = troopCount >= minBattleRequirementCount;
    // Set before the HUD is looked up, so the area is right even when there is no HUD.
    Show(battleTriggerArea, ready);
    IdealUIManager* hud = IdealUIManager::instance.Get();
    if (!hud) return;
    hud->SetBattleUnitCount(troopCount);
    hud->SetBattleUnitJeepCount(jeepCount);
    hud->SetBattleUnitTankCount(tankCount);
    hud->SetBattleUnitJetCount(jetCount);
    hud->SetBattleUnitShipCount(shipCount);
    hud->SetMapButtonBattleStatus(ready);
}

// --- After a battle

void TroopPlacementManager::ResetUnits() {
    // Clears the lists and destroys the units' objects. The store, the counts and the reservation
    // numbers are not touched here.
    for (const UnitType kind : kKinds)
        for (FormationInfo& formation : FormationsOf(kind)) {
            for (const FormationEntry& entry : formation.unitsInFormation)
                if (entry.unit) Destroy(&entry.unit->Owner());
            formation.unitsInFormation.clear();
        }
}

void TroopPlacementManager::Delete(UnitType kind, int totalItemsToDelete) {
    int removed = 0;
    for (FormationInfo& formation : FormationsOf(kind)) {
        // Also ends the call at once for a total of 0 or less, so the erase below never gets a
        // negative length.
        if (removed >= totalItemsToDelete) return;
        std::vector<FormationEntry>& units = formation.unitsInFormation;
        // To remove 12 from formations of 10 and 6, the first gives 10 and the second gives min(6,
        // 2) = 2, leaving 4. A total above the army's size empties the lists and is no error.
        const int here = std::min(static_cast<int>(units.size()), totalItemsToDelete - removed);
        units.erase(units.begin(), units.begin() + here);
        removed += here;
    }
}

void TroopPlacementManager::ResetOnlyRequriedUnits(int _troopCount, int _jeepCount, int _trankCount,
                                                   int _jetCount, int _shipCount) {
    // The order is troops, jeeps, tanks, jets, ships, which differs from the order in kKinds. All
    // five are plain ints, so swapped arguments would compile unnoticed.
    DeleteTroopCount(_troopCount);
    DeleteJeepCount(_jeepCount);
    DeleteTankCount(_trankCount);
    DeleteJetCount(_jetCount);
    DeleteShipCount(_shipCount);
}

void TroopPlacementManager::DeleteTroopCount(int totalItemsToDelete) {
    Delete(UnitType::troop, totalItemsToDelete);
}
void TroopPlacementManager::DeleteJeepCount(int totalItemsToDelete) {
    Delete(UnitType::jeep, totalItemsToDelete);
}
void TroopPlacementManager::DeleteTankCount(int totalItemsToDelete) {
    Delete(UnitType::tank, totalItemsToDelete);
}
void TroopPlacementManager::DeleteJetCount(int totalItemsToDelete) {
    Delete(UnitType::Jet, totalItemsToDelete);
}
void TroopPlacementManager::DeleteShipCount(int totalItemsToDelete) {
    Delete(UnitType::Ship, totalItemsToDelete);
}

void TroopPlacementManager::BattleCharge() {
    // A second call while the charge is still sending units out is ignored rather than starting
    // the charge again.
    if (!battleCharge_.IsRunning()) battleCharge_.Start(*this, BattleChargeEnum());
}

Routine TroopPlacementManager::BattleChargeEnum() {
    for (const UnitType kind : {UnitType::tank, UnitType::jeep}) {
        // Copied before the first wait: the formation lists may change between frames, and a loop
        // directly over them could then be left with invalid iterators.
        std::vector<Ref<BattleUnitMovementManager>> units;
        for (const FormationInfo& formation : FormationsOf(kind))
            for (const FormationEntry& entry : formation.unitsInFormation)
                if (entry.unit) units.push_back(entry.unit);
        for (const Ref<BattleUnitMovementManager>& unit : units) {
            // Tested on every turn, as the unit or the target may have gone during the frames
            // before. A skipped unit costs no frame.
            if (!unit || !battleTargetPos) continue;
            unit->SendTroopTo(battleTargetPos->Position(), false, true);
            // Ten units therefore set off over ten frames instead of all in one.
            co_await EndOfFrame{};
        }
    }
}

// --- Capacity

void TroopPlacementManager::RaiseCapacity(UnitType kind, int rowNo) {
    std::vector<FormationInfo>& formations = FormationsOf(kind);
    // Rows count from 0: with 3 formations, 0 to 2 are accepted and 3 is logged and ignored.
    if (rowNo < 0 || rowNo >= static_cast<int>(formations.size())) {
        Log::Error("TroopPlacementManager: no formation " + Format::Int(rowNo) + " to raise");
        return;
    }
    // Takes effect with the next reservation or hand-over, as both read this number. Units already
    // listed without a place are not moved by it.
    formations[static_cast<size_t>(rowNo)].maxPlayersInFormation +=
        kind == UnitType::troop ? kTroopRaise : kVehicleRaise;
}

void TroopPlacementManager::IncreaseTrooMaxTroopInformation(int _rowNo) {
    RaiseCapacity(UnitType::troop, _rowNo);
}
void TroopPlacementManager::IncreaseTankMaxTroopInformation(int _rowNo) {
    RaiseCapacity(UnitType::tank, _rowNo);
}
void TroopPlacementManager::IncreaseJeepMaxTroopInformation(int _rowNo) {
    RaiseCapacity(UnitType::jeep, _rowNo);
}
void TroopPlacementManager::IncreaseJetMaxTroopInformation(int _rowNo) {
    RaiseCapacity(UnitType::Jet, _rowNo);
}
void TroopPlacementManager::IncreaseShipMaxTroopInformation(int _rowNo) {
    RaiseCapacity(UnitType::Ship, _rowNo);
}

// --- The layout preview

void TroopPlacementManager::SpawnAllTroop() {
    // The copies are not entered in the lists, so they are neither counted nor saved and do not
    // use up places.
    for (const UnitType kind : kKinds)
        for (FormationInfo& formation : FormationsOf(kind)) {
            if (formation.prefabVariationOfUnits.empty()) continue;
            Transform* anchor = AnchorOf(formation);
            const Quaternion facing = anchor ? anchor->Rotation() : Quaternion::Identity();
            // The count is the capacity, not the units listed; a capacity of 0 or less spawns
            // nothing.
            for (int k = 0; k < formation.maxPlayersInFormation; ++k)
                Spawn(formation.prefabVariationOfUnits[0], PlaceOf(formation, static_cast<size_t>(k)), facing,
                      anchor);
        }
}

void TroopPlacementManager::RemoveAllTroop() {
    for (const UnitType kind : kKinds)
        for (FormationInfo& formation : FormationsOf(kind)) {
            // Works from the anchors and not from the lists, so it also takes real units parented
            // there, while their entries remain. A formation without an anchor is skipped.
            Transform* anchor = AnchorOf(formation);
            if (!anchor) continue;
            for (Transform* child : anchor->Children()) Destroy(&child->Owner());
        }
}

}  // namespace drillmoor
