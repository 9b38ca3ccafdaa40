/*
 * PickUnderPointer goes through PickAt, so both look up the main camera afresh on each call, and
 * an empty result can mean no camera or no hit.
 */
#include "minigames/pointer_pick.h"

#include "platform/camera.h"
#include "platform/input.h"

namespace drillmoor {

std::optional<RayHit> PickUnderPointer(uint32_t layerMask) {
    return PickAt(Input::MousePosition(), layerMask);
}

std::optional<RayHit> PickAt(Vector2 screenPoint, uint32_t layerMask) {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    return Physics::Ray(camera->RayThroughScreenPoint(screenPoint), Physics::kUnlimited, layerMask);
}

}  // namespace drillmoor
