#pragma once
// A troop spawner: once bought, a troop comes out every `spawnInterval` seconds and walks to its place in a
// block of rows, up to `maxTroopCount`. The troops live only in the scene: each load stands the block up
// again from the time since the unlock.

#include <cstdint>
#include <vector>

#include "base/battle_unit_movement_manager.h"
#include "base/routine_slot.h"
#include "base/unlocking_manager.h"
#include "platform/scenes.h"

namespace drillmoor {

class UnitProducingItem : public UnlockingManager {
  public:
    Ref<GameObject> spawnTimerIndicator;
    Ref<Image> spawnTimerFillImage;
    Ref<Image> spawnIcon;
    // Where new troops appear, facing its way.
    Ref<Transform> spawnPos;
    uint32_t spawnInterval = 0;  // seconds per troop
    uint32_t maxTroopCount = 0;
    uint32_t membersInRow = 1;
    // The origin and parent of the block.
    Ref<Transform> troopFormationPos;
    float spaceBetweenTroops = 1;  // between columns and between rows
    Template troopPrefab;
    std::vector<Ref<BattleUnitMovementManager>> spawnedTroops;

    void SetupItem(bool justUnlocked) override;
    // Bound in the scene: plain copies of the troop on every place of the block, outside the count.
    void SpawnCheckTroops();

    // Place k of the block: rows of `membersInRow` along x, each row one spacing further back along z.
    Vector3 PlaceOf(uint32_t k) const;

  private:
    // The numbers the block cannot be made with (logged).
    bool CanSpawn() const;
    Routine SpawnTroops(uint32_t secondsDone);
    BattleUnitMovementManager* NewTroop(Vector3 position, Quaternion rotation);

    RoutineSlot spawnRoutine_;
};

}  // namespace drillmoor
