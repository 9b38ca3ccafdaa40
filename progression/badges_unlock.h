#pragma once
// The medal chest. So far only the award the medal pop-up asks for; the medals themselves come with the
// progression.

#include "core/drillmoor.h"
#include "core/medal_award.h"

namespace drillmoor {

class BadgesUnlock : public Behaviour, public MedalAward {
  public:
    // Awards the next medal if this scene has one due.
    void UnlockMedal() override;
};

}  // namespace drillmoor
