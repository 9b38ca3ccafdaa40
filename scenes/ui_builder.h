#pragma once
// Builds a scene's UI the way the scenes hold it: named objects with a UiRect placed at a box of the
// 1080 × 1920 screen, whatever their parent, each with the UI component its kind asks for. Everything hangs
// under the scene's canvas, which covers the screen.

#include <string>
#include <unordered_map>

#include "platform/engine.h"

namespace drillmoor {

// A box on the screen: its centre and its size, in pixels from the bottom left.
struct ScreenBox {
    float x = 0, y = 0, width = 0, height = 0;
};

inline constexpr ScreenBox kFullScreen{540, 960, 1080, 1920};

class UiBuilder {
  public:
    // Makes the canvas, the root of everything this builder makes.
    UiBuilder();

    engine::GameObject& Canvas() const { return *canvas_; }

    // A bare rectangle (a group that shows nothing itself). `parent` defaults to the canvas.
    engine::GameObject& Node(const std::string& name, ScreenBox at, engine::GameObject* parent = nullptr);
    // A picture; its sprite carries the object's name.
    engine::GameObject& Picture(const std::string& name, ScreenBox at, engine::GameObject* parent = nullptr);
    engine::GameObject& Label(const std::string& name, ScreenBox at, const std::string& text,
                              engine::GameObject* parent = nullptr);
    // A picture that can be pressed; its click is bound by the caller.
    engine::GameObject& Press(const std::string& name, ScreenBox at, engine::GameObject* parent = nullptr);

    // A rectangle anchored to the right edge of its parent, `x` pixels right of it, centred at height y: a
    // control that slides in from the edge.
    engine::GameObject& RightEdgePress(const std::string& name, float y, engine::Vector2 size, float x,
                                       engine::GameObject* parent = nullptr);

    // Takes an object another builder made (a HUD panel) as a parent for this builder's objects, at its box.
    void Adopt(engine::GameObject& object, ScreenBox at) { boxes_[&object] = at; }

    // The box an object was put at.
    ScreenBox BoxOf(const engine::GameObject& object) const { return boxes_.at(&object); }

  private:
    engine::GameObject& Place(const std::string& name, ScreenBox at, engine::GameObject* parent);

    engine::GameObject* canvas_;
    // Where each object was put, so that a child is placed on the screen relative to its parent's corner.
    std::unordered_map<const engine::GameObject*, ScreenBox> boxes_;
};

// Builders start objects shown; a hidden one is switched off before the scene starts.
inline engine::GameObject& Hidden(engine::GameObject& object) {
    object.SetActive(false);
    return object;
}

// Binds a pressable object's click to a method of the scene, as the editor binds a button.
template <class T>
void OnClick(engine::GameObject& pressable, T* target, void (T::*method)()) {
    pressable.Get<engine::Button>()->onClick.Add(target, method);
}

template <class T, class Fn>
void OnClick(engine::GameObject& pressable, T* target, Fn call) {
    pressable.Get<engine::Button>()->onClick.Add(target, std::move(call));
}

}  // namespace drillmoor
