#pragma once
// The base tutorial. So far only the avatar it leads, which the HUD's pointer measures its targets from; the
// steps come with the tutorial itself.

#include "core/drillmoor.h"

namespace drillmoor {

class CharacterMovementManager;

class IdealTutorialManagerV2 : public Behaviour {
  public:
    static inline Ref<IdealTutorialManagerV2> Instance;

    Ref<CharacterMovementManager> characterMovementManager;

    void OnCreated() override;
};

}  // namespace drillmoor
