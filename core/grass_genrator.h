#pragma once
// Scatters copies of a grass tuft over a rectangle of the ground, on the first frame.

#include "core/drillmoor.h"
#include "platform/scenes.h"

namespace drillmoor {

class GrassGenrator : public Behaviour {
  public:
    Template grass;
    int numberOfObjecct = 0;
    // Opposite corners of the rectangle; only their x and z count, the tufts stand at height 0.
    Vector3 grassLenthA;
    Vector3 grassLenthB;

    void OnFirstFrame() override;
};

}  // namespace drillmoor
