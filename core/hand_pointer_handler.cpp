#include "core/hand_pointer_handler.h"

#include "core/scene_objects.h"
#include "core/screenspace_pointer_handler.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/layers.h"
#include "platform/physics.h"

namespace drillmoor {

namespace {

bool TouchIsOnUi() {
    const ScreenspacePointerHandler* screen = ScreenspacePointerHandler::screenSpacePntrInstance.Get();
    return screen && screen->onScrnSpcClick;
}

}  // namespace

void HandPointerHandler::WorldHandPointerUpdate() {
    if (TouchIsOnUi()) {
        Show(pointerObj, false);
        return;
    }
    const Vector2 pointer = Input::MousePosition();
    if (Input::MousePressed())
        Press(pointer);
    else if (Input::MouseHeld() && pointer != initPosition)
        Drag(pointer);
    else if (Input::MouseReleased())
        Show(demoObj2, false);
}

void HandPointerHandler::Press(Vector2 pointer) {
    initPosition = pointer;
    Show(pointerObj, false);
    const std::optional<RayHit> hit = HoverHit(pointer);
    if (!hit || !pointerObj) return;
    Transform& hand = pointerObj->GetTransform();
    hand.SetPosition(hit->point);
    hand.SetRotation(Quaternion::LookRotation(-hit->normal));
    Show(pointerObj, true);
    Show(demoObj3, true);
    Show(touchIndUIWaves, true);
}

void HandPointerHandler::Drag(Vector2 pointer) {
    Show(demoObj3, false);
    Show(touchIndUIWaves, false);
    const std::optional<RayHit> hit = HoverHit(pointer);
    if (!hit) return;
    if (pointerObj) pointerObj->GetTransform().SetPosition(hit->point);
    Show(demoObj2, true);
}

std::optional<RayHit> HandPointerHandler::HoverHit(Vector2 pointer) {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    return Physics::Ray(camera->RayThroughScreenPoint(pointer), Physics::kUnlimited,
                        Layers::Mask({kHoverLayer}));
}

}  // namespace drillmoor
