#pragma once
// What lies under the player's finger: a ray from the main camera through the pointer's screen position, of
// unlimited length, against the given layers.

#include <cstdint>
#include <optional>

#include "core/drillmoor.h"
#include "platform/physics.h"

namespace drillmoor {

// The nearest hit, or none (also when the scene has no main camera).
std::optional<RayHit> PickUnderPointer(uint32_t layerMask);
// The same through a given screen point (a tap's position).
std::optional<RayHit> PickAt(Vector2 screenPoint, uint32_t layerMask);

}  // namespace drillmoor
