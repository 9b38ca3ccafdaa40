/*
 * Casts one physics ray from the main camera through the pointer and returns its hit, or nothing
 * when there is no main camera.
 */
#include "core/pointer_hit.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/physics.h"

namespace drillmoor {

std::optional<RayHit> PointerHit(uint32_t layerMask) {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    return Physics::Ray(camera->RayThroughScreenPoint(Input::MousePosition()), Physics::kUnlimited,
                        layerMask);
}

}  // namespace drillmoor
