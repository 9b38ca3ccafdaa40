#include "platform/input_system.h"

#include <algorithm>

namespace engine {

namespace {
bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}
bool IsValidButton(int button) {
    return button >= 0 && button < InputSystem::kMouseButtons;
}
}  // namespace

// ---------------------------------------------------------------------------------------------- injection

void InputSystem::PressFinger(int fingerId, Vector2 screenPoint) {
    Push({Kind::FingerDown, fingerId, screenPoint, {}});
}
void InputSystem::MoveFinger(int fingerId, Vector2 screenPoint) {
    Push({Kind::FingerMove, fingerId, screenPoint, {}});
}
void InputSystem::ReleaseFinger(int fingerId, Vector2 screenPoint) {
    Push({Kind::FingerUp, fingerId, screenPoint, {}});
}
void InputSystem::CancelFinger(int fingerId) {
    Push({Kind::FingerCancel, fingerId, {}, {}});
}
void InputSystem::PressMouse(int button, Vector2 screenPoint) {
    Push({Kind::MouseDown, button, screenPoint, {}});
}
void InputSystem::MoveMouse(Vector2 screenPoint) {
    Push({Kind::MouseMove, 0, screenPoint, {}});
}
void InputSystem::ReleaseMouse(int button, Vector2 screenPoint) {
    Push({Kind::MouseUp, button, screenPoint, {}});
}
void InputSystem::PressKey(std::string_view key) {
    Push({Kind::KeyDown, 0, {}, std::string(key)});
}
void InputSystem::ReleaseKey(std::string_view key) {
    Push({Kind::KeyUp, 0, {}, std::string(key)});
}
void InputSystem::TypeText(std::string_view text) {
    Push({Kind::Type, 0, {}, std::string(text)});
}

// ---------------------------------------------------------------------------------------------- the frame

void InputSystem::BeginFrame() {
    std::erase_if(touches_, [](const Touch& t) { return IsOver(t.phase); });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    for (ButtonState& b : mouse_) b.pressed = b.released = false;
    for (auto& [name, key] : keys_) key.pressed = key.released = false;
    typed_.clear();

    size_t applied = 0;
    while (applied < queue_.size() && CanApply(queue_[applied])) Apply(queue_[applied++]);
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));
}

bool InputSystem::CanMoveMouse(Vector2 to) const {
    // The frame a button changes reports the position it changed at.
    const bool buttonChanged = std::any_of(std::begin(mouse_), std::end(mouse_),
                                           [](const ButtonState& b) { return b.ChangedThisFrame(); });
    return !buttonChanged || to == mousePosition_;
}

bool InputSystem::CanApply(const Event& e) const {
    switch (e.kind) {
        case Kind::FingerDown:
        case Kind::FingerMove:
        case Kind::FingerUp:
        case Kind::FingerCancel:
            return CanApplyToFinger(e);
        case Kind::MouseDown:
        case Kind::MouseUp:
            if (!IsValidButton(e.id)) return true;  // ignored
            return !mouse_[e.id].ChangedThisFrame() && CanMoveMouse(e.point);
        case Kind::MouseMove:
            return CanMoveMouse(e.point);
        case Kind::KeyDown:
        case Kind::KeyUp: {
            const ButtonState* key = KeyOf(e.text);
            return !key || !key->ChangedThisFrame();
        }
        case Kind::Type:
            return true;
    }
    return true;
}

bool InputSystem::CanApplyToFinger(const Event& e) const {
    const Touch* touch = TouchOf(e.id);
    if (touch && IsOver(touch->phase)) return false;  // its end is reported first
    if (e.kind == Kind::FingerDown) {
        if (touch || primaryFinger_.has_value()) return true;  // already down (ignored), or not the primary
        return !mouse_[0].ChangedThisFrame() && CanMoveMouse(e.point);  // it will press mouse button 0
    }
    if (!touch) return true;  // not down: ignored
    if (touch->phase == TouchPhase::Began) return false;
    return e.kind == Kind::FingerCancel || primaryFinger_ != e.id || CanMoveMouse(e.point);
}

void InputSystem::Apply(const Event& e) {
    Touch* touch = TouchOf(e.id);
    switch (e.kind) {
        case Kind::FingerDown:
            if (touch) return;
            touches_.push_back({e.id, TouchPhase::Began, e.point, {}});
            if (!primaryFinger_) {
                primaryFinger_ = e.id;
                mousePosition_ = e.point;
                SetButton(mouse_[0], true);
            }
            return;
        case Kind::FingerMove:
        case Kind::FingerUp:
            if (!touch) return;
            touch->deltaPosition += e.point - touch->position;
            if (e.kind == Kind::FingerUp) {
                touch->phase = TouchPhase::Ended;
            } else if (e.point != touch->position) {
                touch->phase = TouchPhase::Moved;
            }
            touch->position = e.point;
            if (primaryFinger_ == e.id) mousePosition_ = e.point;
            if (e.kind == Kind::FingerUp) LiftFinger(e.id);
            return;
        case Kind::FingerCancel:
            if (!touch) return;
            touch->phase = TouchPhase::Cancelled;
            LiftFinger(e.id);
            return;
        case Kind::MouseDown:
        case Kind::MouseUp:
            if (!IsValidButton(e.id)) return;
            mousePosition_ = e.point;
            SetButton(mouse_[e.id], e.kind == Kind::MouseDown);
            return;
        case Kind::MouseMove:
            mousePosition_ = e.point;
            return;
        case Kind::KeyDown:
            SetButton(keys_[e.text], true);
            return;
        case Kind::KeyUp:
            if (auto it = keys_.find(e.text); it != keys_.end()) SetButton(it->second, false);
            return;
        case Kind::Type:
            typed_ += e.text;
            return;
    }
}

void InputSystem::LiftFinger(int fingerId) {
    if (primaryFinger_ != fingerId) return;
    primaryFinger_.reset();
    SetButton(mouse_[0], false);
}

void InputSystem::SetButton(ButtonState& button, bool down) {
    if (button.held == down) return;
    button.held = down;
    (down ? button.pressed : button.released) = true;
}

// ---------------------------------------------------------------------------------------------- state

Touch* InputSystem::TouchOf(int fingerId) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

const Touch* InputSystem::TouchOf(int fingerId) const {
    return const_cast<InputSystem*>(this)->TouchOf(fingerId);
}

std::optional<Touch> InputSystem::FindTouch(int fingerId) const {
    const Touch* touch = TouchOf(fingerId);
    return touch ? std::optional<Touch>(*touch) : std::nullopt;
}

bool InputSystem::MousePressed(int button) const {
    return IsValidButton(button) && mouse_[button].pressed;
}
bool InputSystem::MouseReleased(int button) const {
    return IsValidButton(button) && mouse_[button].released;
}
bool InputSystem::MouseHeld(int button) const {
    return IsValidButton(button) && mouse_[button].held;
}

const InputSystem::ButtonState* InputSystem::KeyOf(std::string_view key) const {
    auto it = keys_.find(key);
    return it == keys_.end() ? nullptr : &it->second;
}

bool InputSystem::KeyPressed(std::string_view key) const {
    const ButtonState* k = KeyOf(key);
    return k && k->pressed;
}
bool InputSystem::KeyReleased(std::string_view key) const {
    const ButtonState* k = KeyOf(key);
    return k && k->released;
}
bool InputSystem::KeyHeld(std::string_view key) const {
    const ButtonState* k = KeyOf(key);
    return k && k->held;
}

}  // namespace engine
