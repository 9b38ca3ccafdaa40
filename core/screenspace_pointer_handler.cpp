/*
 * Follows the pointer over UI elements each frame and moves the hand images to it. OnFrame picks
 * one of Press, Held or Release, and all three keep onScrnSpcClick telling whether the pointer is
 * on UI. Press also records initPosition, from which Held measures a drag.
 */
#include "core/screenspace_pointer_handler.h"

#include <optional>

#include "core/hand_pointer_handler.h"
#include "core/scene_objects.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/ui/ui_event_system.h"

namespace drillmoor {

namespace {

// Where the topmost UI element under the pointer was hit, if any.
std::optional<Vector2> UiHitPoint() {
    const std::vector<UiHit> hits = UiPointer::Raycast(Input::MousePosition());
    if (hits.empty()) return std::nullopt;
    return hits.front().screenPosition;
}

}  // namespace

void ScreenspacePointerHandler::OnFirstFrame() {
    screenSpacePntrInstance = this;
    if (!handPointerhandler)
        Log::Error("ScreenspacePointerHandler: " + Owner().name + " has no 3D pointer to run");
}

void ScreenspacePointerHandler::OnFrame() {
    // The press frame is tested first, so initPosition is set before Held can compare against it.
    if (Input::MousePressed())
        Press();
    else if (Input::MouseHeld())
        Held();
    else if (Input::MouseReleased())
        Release();
    // Runs after the UI handling, so onScrnSpcClick already holds this frame's answer.
    if (handPointerhandler) handPointerhandler->WorldHandPointerUpdate();
}

void ScreenspacePointerHandler::Press() {
    // Hidden first, so a press that misses the UI leaves no pointer from the previous one.
    Show(pointerObj, false);
    const std::optional<Vector2> hit = UiHitPoint();
    onScrnSpcClick = hit.has_value();
    if (!hit) return;
    initPosition = *hit;
    Show(pointerObj, true);
    Show(handImg2, true);
    Show(touchIndUIWaves, true);
    PlacePivot(*hit);
}

void ScreenspacePointerHandler::Held() {
    const std::optional<Vector2> hit = UiHitPoint();
    onScrnSpcClick = hit.has_value();
    // Small movements up to and including kDragDistance still count as a tap and leave the images
    // alone. Beyond it, the drag image replaces the tap image and its waves.
    if (!hit || Vector2::Distance(*hit, initPosition) <= kDragDistance) return;
    Show(handImg2, false);
    Show(touchIndUIWaves, false);
    Show(handImg1, true);
    PlacePivot(*hit);
}

void ScreenspacePointerHandler::Release() {
    Show(handImg1, false);
    onScrnSpcClick = false;
}

void ScreenspacePointerHandler::PlacePivot(Vector2 screenPoint) {
    // A UI object's world position is its place on the screen.
    if (pointerPivot) pointerPivot->GetTransform().SetPosition({screenPoint.x, screenPoint.y, 0});
}

}  // namespace drillmoor
