#pragma once
// What the player points at in the 3D scene: the nearest collider on the given layers along the main
// camera's ray through the pointer (the first finger, or the mouse), however far. Nothing without a main
// camera.

#include <cstdint>
#include <optional>

#include "core/drillmoor.h"
#include "platform/physics.h"

namespace drillmoor {

std::optional<RayHit> PointerHit(uint32_t layerMask);

}  // namespace drillmoor
