#include "core/spawn_levels.h"

namespace drillmoor {

void SpawnLevels::OnActivated() {
    const LevelInfo row = LevelInfoOf(levelPrefabScript, Settings::GetInt("LevelNo", 0));
    // A template the resource folder lacks creates nothing.
    const Template level = Templates::Find("LevelPrefeb/" + row.levelPrefebName);
    if (level) Spawn(level);
}

}  // namespace drillmoor
