#include "core/input_manager.h"

#include "platform/app.h"
#include "platform/input.h"
#include "platform/time.h"

#include <cmath>

namespace drillmoor {

void InputManager::OnCreated() {
    if (instance) {
        Destroy(this);
        return;
    }
    instance = this;
}

void InputManager::OnFrame() {
    PressHoldRelease();
    if (allowSwipe) SwipeStep();
}

void InputManager::PressHoldRelease() {
    // The settings panel pauses with a time scale of 0; nothing under it should react to the finger.
    if (!(Time::Scale() > 0)) return;
    if (mouseInput)
        ReadMouse();
    else
        ReadTouches();
}

void InputManager::ReadMouse() {
    const Vector2 position = Input::MousePosition();
    if (Input::MousePressed(0)) {
        startMousePos = position;
        Tap.Raise(position);
        isHolding = true;
    }
    if (Input::MouseHeld(0)) Hold.Raise(position);
    if (Input::MouseReleased(0)) {
        Release.Raise(position);
        isHolding = false;
    }
}

void InputManager::ReadTouches() {
    if (Input::TouchCount() < 1) return;
    const Touch first = Input::GetTouch(0);
    switch (first.phase) {
        case TouchPhase::Began:
            Tap.Raise(first.position);
            startMousePos = first.position;
            isHolding = true;
            break;
        case TouchPhase::Stationary:
        case TouchPhase::Moved:
            Hold.Raise(first.position);
            break;
        case TouchPhase::Ended:
            Release.Raise(first.position);
            isHolding = false;
            break;
        case TouchPhase::Cancelled:
            // The system took the finger away: no release to act on, but the press is over.
            isHolding = false;
            break;
    }
    // A third finger means a gesture we do not handle, so the second one stays quiet then.
    if (Input::TouchCount() == 2) ReadSecondTouch();
}

void InputManager::ReadSecondTouch() {
    const Touch second = Input::GetTouch(1);
    switch (second.phase) {
        case TouchPhase::Began:
            Tap2.Raise(second.position);
            break;
        case TouchPhase::Stationary:
        case TouchPhase::Moved:
            Hold2.Raise(second.position);
            break;
        case TouchPhase::Ended:
            Release2.Raise(second.position);
            break;
        case TouchPhase::Cancelled:
            break;
    }
}

void InputManager::SwipeStep() {
    swipedRight = swipedLeft = swipedUp = swipedDown = false;
    ReadSwipe();
    if (debugWithArrowKeys) ReadArrowKeys();
}

void InputManager::ReadSwipe() {
    if (Input::TouchCount() < 1) return;
    const Touch first = Input::GetTouch(0);
    // Both axes in screen widths, so a swipe is as long up as it is sideways.
    const Vector2 point = first.position / static_cast<float>(Screen::Width());
    if (first.phase == TouchPhase::Began) {
        startPos = point;
        return;
    }
    if (first.phase != TouchPhase::Moved && first.phase != TouchPhase::Ended) return;

    // Measured from the press, not from the last swipe: a finger held away keeps swiping every frame it
    // moves.
    const Vector2 d = point - startPos;
    if (d.Length() < MIN_SWIPE_DISTANCE) return;
    if (std::abs(d.x) > std::abs(d.y)) {
        if (d.x > 0) {
            SwipeRight.Raise();
            swipedRight = true;
        } else {
            SwipeLeft.Raise();
            swipedLeft = true;
        }
    } else if (d.y > 0) {
        SwipeUp.Raise();
        swipedUp = true;
    } else {
        SwipeDown.Raise();
        swipedDown = true;
    }
}

void InputManager::ReadArrowKeys() {
    swipedDown = swipedDown || Input::KeyPressed("Down");
    swipedUp = swipedUp || Input::KeyPressed("Up");
    swipedRight = swipedRight || Input::KeyPressed("Right");
    swipedLeft = swipedLeft || Input::KeyPressed("Left");
}

}  // namespace drillmoor
