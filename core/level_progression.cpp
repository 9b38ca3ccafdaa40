#include "core/level_progression.h"

#include <array>
#include <string_view>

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

void SetAllActive(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (const Ref<GameObject>& object : objects)
        if (object) object->SetActive(active);
}

}  // namespace

void LevelProgression::OnFirstFrame() {
    UnlockAreaOnBattle();
}

void LevelProgression::UnlockAreaOnBattle() {
    const int battlesWon = Settings::GetInt("MapWon", 0);
    for (const BattleFlag& flag : kBattleFlags)
        if (battlesWon > flag.afterMoreThan && !Settings::HasKey(flag.key))
            TypedSettings::SetBool(flag.key, true);
}

void LevelProgression::CheckForLevelUnlock() {
    const int levelNo = Settings::GetInt("LevelNo", 0);
    for (const LinkLevelWithMetaAndChallanges& row : levelsUnlock) {
        if (row.levelNo != levelNo) continue;
        const bool met = TypedSettings::GetBool(row.conditionNeedToCheck, false);
        SetAllActive(row.objectToEnable, met);
        SetAllActive(row.objectToDisable, !met);
    }
}

}  // namespace drillmoor
