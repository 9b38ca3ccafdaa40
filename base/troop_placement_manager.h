#pragma once
// The base's finished army: five kinds of unit, each in an ordered list of grid formations. Unit buildings
// reserve a place before they make a unit and hand the finished unit over; it then walks or drives to its
// place. The formations are saved after every change, rebuilt on every visit, and give the army counts that
// the HUD shows and the battle spends.

#include <vector>

#include "base/base_types.h"
#include "base/formation_info.h"
#include "base/routine_slot.h"
#include "core/drillmoor.h"
#include "platform/bezier_path.h"

namespace drillmoor {

class TroopPlacementManager : public Behaviour {
  public:
    static inline Ref<TroopPlacementManager> instance;

    std::vector<FormationInfo> troopFormations;
    std::vector<FormationInfo> tankFormations;
    std::vector<FormationInfo> jeepFormations;
    std::vector<FormationInfo> jetFormations;
    std::vector<FormationInfo> shipFormation;
    // Troops needed before the base offers a battle; vehicles do not count.
    int minBattleRequirementCount = 0;
    // The walk-in area that offers the battle: active exactly while the base has enough troops.
    Ref<GameObject> battleTriggerArea;
    // Where tanks and jeeps drive in the battle charge.
    Ref<Transform> battleTargetPos;
    Ref<Transform> jetTargetPos;
    int troopCount = 0;
    int jeepCount = 0;
    int tankCount = 0;
    int jetCount = 0;
    int shipCount = 0;

    void OnCreated() override;
    // The formations are rebuilt from the store 0.2 s later; until then they are empty.
    void OnActivated() override;

    // --- Reservation: is there a place for one more unit of the kind? With the flag, the place is promised.
    bool CanAddToTroopFormation(bool incrementAnticipatedTroop);
    bool CanAddToTankFormation(bool incrementAnticipatedTroop);
    bool CanAddToJeepFormation(bool incrementAnticipatedTroop);
    bool CanAddToJetFormation(bool incrementAnticipatedTroop);
    bool CanAddToShipFormation(bool incrementAnticipatedTroop);
    bool CanAddTo(UnitType kind, bool incrementAnticipatedTroop);

    // --- Hand-over of a finished unit (its object carries a unit movement component): listed at once in the
    // first formation with a free place, then sent there by its agent, or first along `movementPath` over
    // `PathTime` seconds. With every formation full it is listed without a place where it stands.
    void AddToTroopFormation(GameObject* troopObj, BezierPath* movementPath, float PathTime);
    void AddToTankFormation(GameObject* troopObj, BezierPath* movementPath, float PathTime);
    void AddToJeepFormation(GameObject* troopObj, BezierPath* movementPath, float PathTime);
    void AddToJetFormation(GameObject* troopObj, BezierPath* movementPath, float PathTime);
    void AddToShipFormation(GameObject* troopObj, BezierPath* movementPath, float PathTime);
    void AddTo(UnitType kind, GameObject* troopObj, BezierPath* movementPath, float PathTime);

    // --- The saved keys, each followed by a save of the store.
    void SaveTroopInfo();
    void SaveTankInfo();
    void SaveJeepInfo();
    void SaveJetInfo();
    void SaveShipInfo();

    // Rebuilds every kind from the store and refreshes the counts. Promises made before it are kept.
    void SyncAllTroopInfo();
    // Whether the formations stand as the store has them (the restore has run).
    bool IsRestored() const { return restored_; }
    // Recomputes the counts and shows them, with the battle's readiness.
    void UpdateBattleUnitCount();

    // --- After a battle (the battle map saves every kind right after).
    // A lost battle: the whole army goes.
    void ResetUnits();
    // A won battle: that many units of each kind go, from the front of the formations.
    void ResetOnlyRequriedUnits(int _troopCount, int _jeepCount, int _trankCount, int _jetCount,
                                int _shipCount);
    void DeleteTroopCount(int totalItemsToDelete);
    void DeleteJeepCount(int totalItemsToDelete);
    void DeleteTankCount(int totalItemsToDelete);
    void DeleteJetCount(int totalItemsToDelete);
    void DeleteShipCount(int totalItemsToDelete);

    // Bound in the scene: every tank, then every jeep, drives to `battleTargetPos`, one a frame.
    void BattleCharge();

    // --- Bound in the scene: formation `_rowNo` of the kind gets more places (15 for troops, 1 for the
    // others) for this visit; nothing saves it.
    void IncreaseTrooMaxTroopInformation(int _rowNo);
    void IncreaseTankMaxTroopInformation(int _rowNo);
    void IncreaseJeepMaxTroopInformation(int _rowNo);
    void IncreaseJetMaxTroopInformation(int _rowNo);
    void IncreaseShipMaxTroopInformation(int _rowNo);

    // Lists a unit in the first troop formation with room, without moving it.
    void AddTroopIntoList(GameObject* troopObj);

    // A preview of the layout: a copy of each formation's first template on every place ("Spawn All
    // Troops"), and every object under the anchors removed ("Remove All Troops").
    void SpawnAllTroop();
    void RemoveAllTroop();

    std::vector<FormationInfo>& FormationsOf(UnitType kind);
    const std::vector<FormationInfo>& FormationsOf(UnitType kind) const;
    // Place k of a formation: rows of `membersInARow` along world x from the anchor, rows along world z.
    static Vector3 PlaceOf(const FormationInfo& formation, size_t k);

  private:
    // The formation a unit of the kind is listed in: the first with a free place, else the last (where it
    // has no place). Null when the kind has no formation.
    FormationInfo* FormationForNewUnit(UnitType kind);
    // Lists the unit in the formation, with its weapon type.
    void List(UnitType kind, FormationInfo& formation, BattleUnitMovementManager& unit);
    void Walk(UnitType kind, BattleUnitMovementManager& unit, Vector3 place, BezierPath* path,
              float pathTime);
    void Save(UnitType kind);
    void Restore(UnitType kind);
    // The saved units of a kind: their weapon types (Rifle for a vehicle).
    std::vector<WeaponType> SavedUnits(UnitType kind) const;
    void Delete(UnitType kind, int totalItemsToDelete);
    void RaiseCapacity(UnitType kind, int rowNo);
    void CheckLayout() const;
    Routine BattleChargeEnum();

    bool restored_ = false;
    RoutineSlot battleCharge_;
};

}  // namespace drillmoor
