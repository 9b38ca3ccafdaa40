/*
 * Turns the saved battle count into lasting flags at the first frame, and shows or hides level
 * objects by saved flags when CheckForLevelUnlock is called. The two halves meet only in the
 * settings store.
 */
#include "core/level_progression.h"

#include <array>
#include <string_view>

#include "core/game_manager.h"
#include "core/scene_objects.h"
#include "platform/settings.h"
#include "platform/typed_settings.h"

namespace drillmoor {

namespace {

struct BattleFlag {
    int afterMoreThan;
    std::string_view key;
};

constexpr std::array<BattleFlag, 5> kBattleFlags{{
    {0, "WonFirstBattle"},
    {2, "WonThirdBattle"},
    {4, "WonFifthBattle"},
    {6, "WonSevenBattle"},
    {8, "WonNineBattle"},
}};

}  // namespace

void LevelProgression::OnFirstFrame() {
    UnlockAreaOnBattle();
}

void LevelProgression::UnlockAreaOnBattle() {
    const int battlesWon = Settings::GetInt("MapWon", 0);
    // With "MapWon" at 3, the limits 0 and 2 are passed and 4 is not, so the first two flags are
    // stored. A key that already exists is left alone, whatever its value.
    for (const BattleFlag& flag : kBattleFlags)
        if (battlesWon > flag.afterMoreThan && !Settings::HasKey(flag.key))
            TypedSettings::SetBool(flag.key, true);
}

void LevelProgression::CheckForLevelUnlock() {
    const int levelNo = StoredLevelNo();
    // Several rows may match one level; they apply in list order, so the later row decides for a
    // shared object.
    for (const LinkLevelWithMetaAndChallanges& row : levelsUnlock) {
        if (row.levelNo != levelNo) continue;
        const bool met = TypedSettings::GetBool(row.conditionNeedToCheck, false);
        ShowAll(row.objectToEnable, met);
        ShowAll(row.objectToDisable, !met);
    }
}

}  // namespace drillmoor
