#pragma once
// The recruiter: walks in to his seat at the recruitment building, sits down and from then on recruits
// without the avatar.

#include "base/battle_unit_movement_manager.h"

namespace drillmoor {

class RecruitmentManager;

class RecuiterNpc : public BattleUnitMovementManager {
  public:
    Ref<Transform> endPos;  // his seat, facing the way he sits
    Ref<RecruitmentManager> recruitmentManager;

    void OnFirstFrame() override;
    void OnReached() override;
};

}  // namespace drillmoor
