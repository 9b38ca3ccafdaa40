/*
 * Turns the input hub's Tap and Hold events into a drag. Tap records where the finger and the
 * object are, and Hold places the object by the finger's distance from that start. Both ignore the
 * position the event passes and use the world point of a ray hit on the drag layer instead.
 */
#include "core/joystick_manager.h"

#include <optional>

#include "core/input_manager.h"
#include "core/pointer_hit.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/time.h"

namespace drillmoor {

namespace {

bool Paused() {
    return Time::Scale() == 0;
}

Vector2 Flat(Vector3 v) {
    return {v.x, v.y};
}

}  // namespace

void JoystickManager::OnCreated() {
    // The first manager keeps the instance; a later one destroys itself and leaves it unchanged.
    if (instance) {
        Destroy(this);
        return;
    }
    instance = this;
}

void JoystickManager::OnActivated() {
    StartEvents.Fire();
}

void JoystickManager::OnFirstFrame() {
    InputManager* hub = InputManager::instance.Get();
    if (!hub) {
        Log::Error("JoystickManager: the scene has no input hub");
        return;
    }
    hub->Tap.Add(this, &JoystickManager::Tap);
    hub->Hold.Add(this, &JoystickManager::Hold);
}

void JoystickManager::OnDeactivated() {
    EndEvents.Fire();
    InputManager* hub = InputManager::instance.Get();
    if (!hub) return;
    hub->Tap.Remove(this, &JoystickManager::Tap);
    hub->Hold.Remove(this, &JoystickManager::Hold);
}

void JoystickManager::AssignValues(GameObject& obj) {
    brush = &obj;
}

void JoystickManager::Tap(Vector2) {
    if (Paused()) return;
    const std::optional<RayHit> hit = PointerHit(kDragLayerMask);
    if (!hit) return;
    touchStart = Flat(hit->point);
    if (brush)
        brushStart = Flat(brush->GetTransform().Position());
    else
        Log::Error("JoystickManager: a drag began with nothing to drag");
}

void JoystickManager::Hold(Vector2) {
    if (Paused()) return;
    const std::optional<RayHit> hit = PointerHit(kDragLayerMask);
    if (!hit || !hit->collider) return;
    // Whatever draggable the finger is on is the one that moves, from the start points of the last tap.
    brush = &hit->collider->Owner();
    Transform& dragged = brush->GetTransform();
    Vector3 at = dragged.Position();
    // With a touch at x 2, the object at 5 and the finger now at 3.5, the object goes to 6.5, or
    // to 6 if maxX is 6. Its z is left as it was.
    at.x = Math::Clamp(hit->point.x - touchStart.x + brushStart.x, minX, maxX);
    at.y = Math::Clamp(hit->point.y - touchStart.y + brushStart.y, minY, maxY);
    dragged.SetPosition(at);
}

}  // namespace drillmoor
