#pragma once
// A compute program as a scene holds it: an asset that lives as long as the object carrying it, so a
// component's reference to the program reads empty once the scene is gone.

#include "platform/engine.h"

namespace drillmoor {

class ComputeProgramAsset : public engine::Behaviour {
  public:
    engine::ComputeProgram program{"overlayProgram"};
};

}  // namespace drillmoor
