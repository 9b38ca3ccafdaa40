#pragma once
// A box that navigation agents go around. While it is enabled on an active object it carves its box out of
// the navigation mesh, widened by the walker's radius; switching it on or off, or moving it by more than half
// a mesh cell, rebuilds the mesh tiles under it, and agents whose paths crossed them plan again.
//
// An enabled obstacle on the object of an enabled agent carves the ground from under that agent too: a unit
// that stands as an obstacle and walks as an agent switches one off as it switches the other on.

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

class NavObstacle : public Behaviour {
  public:
    // The box in the object's local space: it turns and scales with the object.
    Vector3 center;
    Vector3 size = Vector3::One();

    void OnActivated() override;
    void OnDeactivated() override;
};

}  // namespace engine
