#pragma once
// Touch, mouse and key input. Input is injected (by tests and the script player) and takes effect at the
// start of the next frame, where it is applied before anything else runs. The first finger down also drives
// the primary pointer (mouse button 0), as on a phone.

#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;       // screen pixels, origin at the bottom left
    Vector2 deltaPosition;  // movement since the last frame
};

namespace Input {
int TouchCount();
// The i-th touch of this frame, in the order the fingers went down; a default touch when out of range.
Touch GetTouch(int index);
// Pressed this frame, released this frame, held down (buttons 0 left/primary, 1 right, 2 middle).
bool MousePressed(int button = 0);
bool MouseReleased(int button = 0);
bool MouseHeld(int button = 0);
Vector2 MousePosition();
// Keys by name ("Escape", "Space", "A" ...; the arrows are "Up", "Down", "Left", "Right").
bool KeyPressed(std::string_view key);
bool KeyReleased(std::string_view key);
bool KeyHeld(std::string_view key);
}  // namespace Input

}  // namespace engine
