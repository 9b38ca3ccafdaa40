#pragma once
// Something the flamethrower burns. So far only the emission the gun reads; the burning itself comes with
// the targets and props.

#include "core/drillmoor.h"

namespace drillmoor {

class Flamable : public Behaviour {
  public:
    float currentEmission = 0;  // how far its fire has grown
    float maxEmission = 0;
};

}  // namespace drillmoor
