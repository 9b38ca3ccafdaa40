#pragma once
// Level-start unlocks: battles won in the idle base become one-time flags, and scene rows open parts of a
// level by such flags.

#include <string>
#include <vector>

#include "core/drillmoor.h"

namespace drillmoor {

// One unlock row: on the level whose "LevelNo" is `levelNo`, the saved bool `conditionNeedToCheck` shows the
// first list and hides the second; while it is not set, the other way round.
struct LinkLevelWithMetaAndChallanges {
    int levelNo = 0;
    std::string conditionNeedToCheck;
    std::vector<Ref<GameObject>> objectToEnable;
    std::vector<Ref<GameObject>> objectToDisable;
};

class LevelProgression : public Behaviour {
  public:
    std::vector<LinkLevelWithMetaAndChallanges> levelsUnlock;

    void OnFirstFrame() override;

    // Stores "WonFirstBattle" ... "WonNineBattle" once the base's "MapWon" has passed 0, 2, 4, 6 and 8.
    void UnlockAreaOnBattle();
    // Applies the rows of the level the player is on.
    void CheckForLevelUnlock();
};

}  // namespace drillmoor
