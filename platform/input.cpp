// The Input facade: this frame's input of the current runtime.
#include "platform/input.h"

#include "platform/runtime.h"

namespace engine::Input {

namespace {
const InputSystem& Current() {
    return Runtime::Current().input();
}
}  // namespace

int TouchCount() {
    return static_cast<int>(Current().Touches().size());
}

Touch GetTouch(int index) {
    const auto& touches = Current().Touches();
    if (index < 0 || index >= static_cast<int>(touches.size())) return {};
    return touches[index];
}

bool MousePressed(int button) {
    return Current().MousePressed(button);
}
bool MouseReleased(int button) {
    return Current().MouseReleased(button);
}
bool MouseHeld(int button) {
    return Current().MouseHeld(button);
}
Vector2 MousePosition() {
    return Current().MousePosition();
}
bool KeyPressed(std::string_view key) {
    return Current().KeyPressed(key);
}
bool KeyReleased(std::string_view key) {
    return Current().KeyReleased(key);
}
bool KeyHeld(std::string_view key) {
    return Current().KeyHeld(key);
}

}  // namespace engine::Input
