/*
 * Fills a block of places with troops in two phases. Set-up first stands up, in one go, the troops
 * that the time since the unlock has earned; a routine then adds the others one per interval, with
 * the leftover seconds credited to its first wait. Both phases append to spawnedTroops, so its
 * size is at once the number of the next free place and the test for a full block.
 */
#include "base/unit_producing_item.h"

#include <algorithm>

#include "base/timer_stamp.h"
#include "core/scene_objects.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "platform/typed_settings.h"

namespace drillmoor {

Vector3 UnitProducingItem::PlaceOf(uint32_t k) const {
    const Vector3 origin = troopFormationPos ? troopFormationPos->Position() : GetTransform().Position();
    // Callable without CanSpawn, so a row of 0 counts as 1 here to keep the division valid. With
    // rows of 4 and a spacing of 2, k = 6 is column 2 of row 1: 4 along x and -2 along z from the
    // origin.
    const uint32_t row = std::max(membersInRow, 1u);
    return origin + Vector3{spaceBetweenTroops * static_cast<float>(k % row), 0,
                            -spaceBetweenTroops * static_cast<float>(k / row)};
}

bool UnitProducingItem::CanSpawn() const {
    // SetupItem divides by the interval, so a 0 has to be stopped before that.
    if (spawnInterval == 0 || membersInRow == 0) {
        Log::Error("UnitProducingItem \"" + itemInfoSavingName +
                   "\": a spawn interval or a row of 0 makes no troops");
        return false;
    }
    return true;
}

void UnitProducingItem::SetupItem(bool justUnlocked) {
    UnlockingManager::SetupItem(justUnlocked);
    // The spawner runs on its own flag: a thing unlocked by the scene alone spawns nothing.
    const bool unlocked = TypedSettings::GetBool(Key(" Unlocked"), false);
    Show(spawnTimerIndicator, unlocked);
    if (spawnIcon) spawnIcon->sprite = itemSprite;
    if (!unlocked || !CanSpawn()) return;
    const TimerStamp unlockedAt{Key(" Building Unlock Time"), Key(" Building Unlock Date")};
    // With no value from the stamp the block starts empty and the first troop takes a full
    // interval.
    const uint64_t elapsed = static_cast<uint64_t>(unlockedAt.SecondsSince().value_or(0));
    // Interval 10, elapsed 47, maximum 10: 4 troops stand and the routine starts with 7 seconds
    // done.
    const uint64_t standing = std::min<uint64_t>(elapsed / spawnInterval, maxTroopCount);
    // Starting at the current size keeps a repeated set-up from filling a place twice.
    for (uint64_t k = spawnedTroops.size(); k < standing; ++k) {
        BattleUnitMovementManager* troop = NewTroop(PlaceOf(static_cast<uint32_t>(k)), {});
        if (!troop) return;
        troop->PlaceTroopAt(PlaceOf(static_cast<uint32_t>(k)));
        spawnedTroops.push_back(troop);
    }
    if (!spawnRoutine_.IsRunning())
        spawnRoutine_.Start(*this, SpawnTroops(static_cast<uint32_t>(elapsed % spawnInterval)));
}

BattleUnitMovementManager* UnitProducingItem::NewTroop(Vector3 position, Quaternion rotation) {
    GameObject* made = Spawn(troopPrefab, position, rotation, troopFormationPos.Get());
    auto* troop = made ? made->GetInChildren<BattleUnitMovementManager>(true) : nullptr;
    if (made && !troop) Log::Error("UnitProducingItem \"" + itemInfoSavingName + "\": its troop cannot move");
    return troop;
}

Routine UnitProducingItem::SpawnTroops(uint32_t secondsDone) {
    while (spawnedTroops.size() < maxTroopCount) {
        // secondsDone is a remainder of spawnInterval or 0, so this unsigned subtraction cannot
        // wrap.
        const float left = static_cast<float>(spawnInterval - secondsDone);
        if (spawnTimerFillImage) {
            spawnTimerFillImage->SetFillAmount(static_cast<float>(secondsDone) /
                                               static_cast<float>(spawnInterval));
            Tween::Fill(*spawnTimerFillImage, 1, left).SetEase(Ease::Linear);
        }
        co_await Wait(left);
        const Transform* at = spawnPos.Get();
        BattleUnitMovementManager* troop =
            NewTroop(at ? at->Position() : GetTransform().Position(), at ? at->Rotation() : Quaternion{});
        if (!troop) co_return;
        spawnedTroops.push_back(troop);
        troop->Owner().SetActive(true);
        // The troop is already in the list, so size - 1 is its own place.
        troop->SendTroopTo(PlaceOf(static_cast<uint32_t>(spawnedTroops.size() - 1)), false, true);
        secondsDone = 0;
    }
}

void UnitProducingItem::SpawnCheckTroops() {
    if (!CanSpawn()) return;
    const Quaternion facing = troopFormationPos ? troopFormationPos->Rotation() : Quaternion{};
    for (uint32_t k = 0; k < maxTroopCount; ++k) NewTroop(PlaceOf(k), facing);
}

}  // namespace drillmoor
