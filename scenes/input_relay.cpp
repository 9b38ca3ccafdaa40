/*
 * Passes input and HUD events on to event lists that a scene can fill. Each relay subscribes its
 * private handlers to a shared manager instance when activated and removes the same handlers when
 * deactivated, so the lists fire only in between. The manager has to exist before the relay is
 * activated, since the lookup isn't repeated later.
 */
#include "scenes/input_relay.h"

#include "core/input_manager.h"
#include "core/ui_manager.h"

namespace drillmoor {

void InputRelay::OnActivated() {
    InputManager* hub = InputManager::instance.Get();
    // Without a hub nothing is bound, and the relay stays silent until it is activated again with
    // a hub present.
    if (!hub) {
        Log::Error("InputRelay: the scene has no input hub");
        return;
    }
    hub->Tap.Add(this, &InputRelay::Tap);
    hub->Release.Add(this, &InputRelay::Release);
    hub->Tap2.Add(this, &InputRelay::Tap2);
    hub->Release2.Add(this, &InputRelay::Release2);
    hub->SwipeLeft.Add(this, &InputRelay::SwipeLeft);
    hub->SwipeRight.Add(this, &InputRelay::SwipeRight);
    hub->SwipeUp.Add(this, &InputRelay::SwipeUp);
    hub->SwipeDown.Add(this, &InputRelay::SwipeDown);
}

void InputRelay::OnDeactivated() {
    InputManager* hub = InputManager::instance.Get();
    // A missing hub is no error here: there is nothing left to unsubscribe from.
    if (!hub) return;
    // Each removal mirrors an Add in OnActivated; an event added there needs its line here, or the
    // handler stays bound while the relay is inactive.
    hub->Tap.Remove(this, &InputRelay::Tap);
    hub->Release.Remove(this, &InputRelay::Release);
    hub->Tap2.Remove(this, &InputRelay::Tap2);
    hub->Release2.Remove(this, &InputRelay::Release2);
    hub->SwipeLeft.Remove(this, &InputRelay::SwipeLeft);
    hub->SwipeRight.Remove(this, &InputRelay::SwipeRight);
    hub->SwipeUp.Remove(this, &InputRelay::SwipeUp);
    hub->SwipeDown.Remove(this, &InputRelay::SwipeDown);
}

// The touch position is dropped, because the scene's lists take no arguments.
void InputRelay::Tap(Vector2) {
    onTap.Fire();
}

void InputRelay::Release(Vector2) {
    onRelease.Fire();
}

void InputRelay::Tap2(Vector2) {
    onTap2.Fire();
}

void InputRelay::Release2(Vector2) {
    onRelease2.Fire();
}

void InputRelay::SwipeLeft() {
    onSwipeLeft.Fire();
}

void InputRelay::SwipeRight() {
    onSwipeRight.Fire();
}

void InputRelay::SwipeUp() {
    onSwipeUp.Fire();
}

void InputRelay::SwipeDown() {
    onSwipeDown.Fire();
}

void SelectionRelay::OnActivated() {
    if (UIManager* hud = UIManager::instance.Get())
        hud->SelectionButtonClickAction.Add(this, &SelectionRelay::Selected);
    else
        Log::Error("SelectionRelay: the scene has no HUD");
}

void SelectionRelay::OnDeactivated() {
    if (UIManager* hud = UIManager::instance.Get())
        hud->SelectionButtonClickAction.Remove(this, &SelectionRelay::Selected);
}

void SelectionRelay::Selected(int index) {
    // With two lists, indices 0 and 1 fire, while -1 and 2 are ignored, so a scene may fill in
    // just the leading choices.
    if (index >= 0 && index < static_cast<int>(onSelection.size())) onSelection[index].Fire();
}

}  // namespace drillmoor
