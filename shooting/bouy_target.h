#pragma once
// The buoys of a timed level: each one still standing when the level asks costs a time penalty.

#include "core/drillmoor.h"
#include "platform/routine.h"

namespace drillmoor {

class BouyTarget : public Behaviour {
  public:
    int targetToDestroy = 0;           // buoys still standing
    float aniimationSpeedForText = 0;  // seconds between two penalties, as the penalty label animates

    void TargetDestroy() { --targetToDestroy; }
    void AddTimePenalty();

  private:
    Routine Penalties();
};

}  // namespace drillmoor
