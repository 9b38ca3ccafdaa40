#pragma once
// Creates the current campaign level's object from its template when the scene becomes active.

#include "core/drillmoor.h"
#include "core/level_info.h"

namespace drillmoor {

class SpawnLevels : public Behaviour {
  public:
    const LevelPrefabScript* levelPrefabScript = nullptr;

    void OnActivated() override;
};

}  // namespace drillmoor
