/*
 * Turns the touch into a hand placed in the scene: a press casts a ray and sets position and
 * facing, a held finger that has left the press position moves the hand, and a release hides the
 * drag object but leaves the hand standing.
 */
#include "core/hand_pointer_handler.h"

#include "core/pointer_hit.h"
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

uint32_t HoverMask() {
    return Layers::Mask({HandPointerHandler::kHoverLayer});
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
        Drag();
    else if (Input::MouseReleased())
        Show(demoObj2, false);
}

void HandPointerHandler::Press(Vector2 pointer) {
    initPosition = pointer;
    // Hidden before the ray is cast, so a press that misses leaves no hand from the touch before.
    Show(pointerObj, false);
    const std::optional<RayHit> hit = PointerHit(HoverMask());
    if (!hit || !pointerObj) return;
    Transform& hand = pointerObj->GetTransform();
    hand.SetPosition(hit->point);
    hand.SetRotation(Quaternion::LookRotation(-hit->normal));
    Show(pointerObj, true);
    Show(demoObj3, true);
    Show(touchIndUIWaves, true);
}

void HandPointerHandler::Drag() {
    Show(demoObj3, false);
    Show(touchIndUIWaves, false);
    const std::optional<RayHit> hit = PointerHit(HoverMask());
    if (!hit) return;
    // Only the position follows; the hand keeps the facing of the press, even on a surface of
    // another slope.
    if (pointerObj) pointerObj->GetTransform().SetPosition(hit->point);
    Show(demoObj2, true);
}

}  // namespace drillmoor
