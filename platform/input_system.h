#pragma once
// The runtime's input: what tests and the script player inject, and the per-frame state the game reads
// through the Input facade.
//
// Injected events queue up and are applied at the start of the next frame, in order. A finger, mouse button
// or key changes state at most once a frame: an event that would undo this frame's change (a release after a
// press, a press after a release, a move after a press) stops the queue there, and it and everything after it
// wait for the next frame. So a press and a release injected together still give a Began frame, then an Ended
// frame.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input.h"
#include "platform/math.h"

namespace engine {

class InputSystem {
  public:
    static constexpr int kMouseButtons = 3;

    // --- Injection
    void PressFinger(int fingerId, Vector2 screenPoint);
    void MoveFinger(int fingerId, Vector2 screenPoint);
    void ReleaseFinger(int fingerId, Vector2 screenPoint);
    void CancelFinger(int fingerId);
    void PressMouse(int button, Vector2 screenPoint);
    void MoveMouse(Vector2 screenPoint);
    void ReleaseMouse(int button, Vector2 screenPoint);
    void PressKey(std::string_view key);
    void ReleaseKey(std::string_view key);
    // Characters for the focused text field.
    void TypeText(std::string_view text);

    // Step 1 of the frame: last frame's ended touches go, the others turn stationary, then queued events
    // apply.
    void BeginFrame();

    // --- This frame's state
    // Touches in the order their fingers went down; an ended or cancelled one is there for one frame.
    const std::vector<Touch>& Touches() const { return touches_; }
    std::optional<Touch> FindTouch(int fingerId) const;
    bool MousePressed(int button) const;
    bool MouseReleased(int button) const;
    bool MouseHeld(int button) const;
    Vector2 MousePosition() const { return mousePosition_; }
    bool KeyPressed(std::string_view key) const;
    bool KeyReleased(std::string_view key) const;
    bool KeyHeld(std::string_view key) const;
    const std::string& TypedText() const { return typed_; }

  private:
    enum class Kind {
        FingerDown,
        FingerMove,
        FingerUp,
        FingerCancel,
        MouseDown,
        MouseMove,
        MouseUp,
        KeyDown,
        KeyUp,
        Type
    };
    struct Event {
        Kind kind;
        int id = 0;  // finger or mouse button
        Vector2 point;
        std::string text;  // key name or typed text
    };
    struct ButtonState {
        bool held = false, pressed = false, released = false;
        bool ChangedThisFrame() const { return pressed || released; }
    };

    // False when the event must wait for the next frame.
    bool CanApply(const Event& e) const;
    bool CanApplyToFinger(const Event& e) const;
    bool CanMoveMouse(Vector2 to) const;
    void Apply(const Event& e);
    Touch* TouchOf(int fingerId);
    const Touch* TouchOf(int fingerId) const;
    const ButtonState* KeyOf(std::string_view key) const;
    void SetButton(ButtonState& button, bool down);
    // The primary finger's lifting releases mouse button 0.
    void LiftFinger(int fingerId);
    void Push(Event e) { queue_.push_back(std::move(e)); }

    std::vector<Event> queue_;
    std::vector<Touch> touches_;
    std::optional<int> primaryFinger_;  // drives mouse button 0 and the mouse position
    ButtonState mouse_[kMouseButtons];
    Vector2 mousePosition_;
    std::map<std::string, ButtonState, std::less<>> keys_;
    std::string typed_;
};

}  // namespace engine
