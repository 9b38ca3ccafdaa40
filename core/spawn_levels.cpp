#include "core/spawn_levels.h"

#include "core/game_manager.h"
#include "platform/scenes.h"

namespace drillmoor {

void SpawnLevels::OnActivated() {
    const LevelInfo row = LevelInfoOf(levelPrefabScript, StoredLevelNo());
    // A template the resource folder lacks creates nothing.
    const Template level = Templates::Find("LevelPrefeb/" + row.levelPrefebName);
    if (level) Spawn(level);
}

}  // namespace drillmoor
