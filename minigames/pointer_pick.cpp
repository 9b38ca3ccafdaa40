#include "minigames/pointer_pick.h"

#include "platform/camera.h"
#include "platform/input.h"

namespace drillmoor {

std::optional<RayHit> PickUnderPointer(uint32_t layerMask) {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    return Physics::Ray(camera->RayThroughScreenPoint(Input::MousePosition()), Physics::kUnlimited,
                        layerMask);
}

}  // namespace drillmoor
