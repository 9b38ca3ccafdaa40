#pragma once
// Aims a follow camera at the head of the recruitment line.

#include "core/drillmoor.h"
#include "platform/camera_rig.h"

namespace drillmoor {

class RecruitmentManager;

class GetTheFirstTroopFromList : public Behaviour {
  public:
    Ref<RecruitmentManager> recruitmentManager;
    Ref<VirtualCamera> virtualCamera;

    // The camera follows and looks at the civilian at the head of the line (none while the line is empty).
    void OnFirstFrame() override;
};

}  // namespace drillmoor
