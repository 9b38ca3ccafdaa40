#pragma once
// A fixed laser line between two points of the scene, drawn by the line renderer on this object or a child.
// The line is laid once, on the first frame; it does not follow the points afterwards.

#include "core/drillmoor.h"

namespace drillmoor {

class laserScript : public Behaviour {
  public:
    static constexpr float kWidth = 0.2f;

    Ref<Transform> startPoint;
    Ref<Transform> endPoint;

    void OnFirstFrame() override;
};

}  // namespace drillmoor
