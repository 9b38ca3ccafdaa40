#pragma once
// The level table: one row per scene index, naming the level, its coin reward and its object template.

#include <string>
#include <vector>

#include "core/drillmoor.h"
#include "platform/log.h"
#include "platform/text_format.h"

namespace drillmoor {

struct LevelInfo {
    std::string levelName;
    int levelReward = 0;
    std::string levelPrefebName;
};

// A data asset shared by the scenes: registered with the build list as a resource and held by pointer
// (`ui->levelPrefabScript = Resources::Find<LevelPrefabScript>("Data/LevelPrefabScript")`).
struct LevelPrefabScript {
    std::vector<LevelInfo> levelInfos;  // row i belongs to scene i
};

// The row of a scene. A scene the table lacks (or no table at all) reads as an empty row, no name and no
// reward, and is logged: a short table costs the player a reward rather than the game its footing.
inline LevelInfo LevelInfoOf(const LevelPrefabScript* table, int sceneIndex) {
    if (!table) {
        Log::Error("LevelPrefabScript: the scene has no level table");
        return {};
    }
    if (sceneIndex < 0 || sceneIndex >= static_cast<int>(table->levelInfos.size())) {
        Log::Error("LevelPrefabScript: no level row for scene " + Format::Int(sceneIndex));
        return {};
    }
    return table->levelInfos[sceneIndex];
}

}  // namespace drillmoor
