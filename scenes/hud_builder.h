#pragma once
// The level HUD's widgets as the level scenes hold them: each one a UI object named after the UIManager field
// that holds it, with the component that field's type asks for, and the field set to it. HUD_FIELD(f) gives
// the field and its name together, so the object's name cannot drift from the field's.

#include <concepts>
#include <string>

#include "core/ui_manager.h"
#include "scenes/ui_builder.h"

#define HUD_FIELD(field) &UIManager::field, #field

namespace drillmoor {

template <class W, class... Kinds>
concept OneOf = (std::same_as<W, Kinds> || ...);

class HudBuilder {
  public:
    HudBuilder(UiBuilder& ui, UIManager& hud) : ui_(ui), hud_(hud) {}

    UiBuilder& Ui() const { return ui_; }
    UIManager& Hud() const { return hud_; }

    template <class W>
    requires OneOf<W, engine::GameObject, engine::UiRect, engine::Transform> engine::GameObject& Node(
        engine::Ref<W> UIManager::*field, const char* name, ScreenBox at,
        engine::GameObject* parent = nullptr) {
        return Assign(field, ui_.Node(name, at, parent));
    }

    template <class W>
    requires OneOf<W, engine::GameObject, engine::Image, engine::UiRect, engine::Transform>
        engine::GameObject& Picture(engine::Ref<W> UIManager::*field, const char* name, ScreenBox at,
                                    engine::GameObject* parent = nullptr) {
        return Assign(field, ui_.Picture(name, at, parent));
    }

    template <class W>
    requires OneOf<W, engine::GameObject, engine::Text> engine::GameObject& Label(
        engine::Ref<W> UIManager::*field, const char* name, ScreenBox at, const std::string& text = {},
        engine::GameObject* parent = nullptr) {
        return Assign(field, ui_.Label(name, at, text, parent));
    }

    template <class W>
    requires OneOf<W, engine::GameObject, engine::Button> engine::GameObject& Press(
        engine::Ref<W> UIManager::*field, const char* name, ScreenBox at,
        engine::GameObject* parent = nullptr) {
        return Assign(field, ui_.Press(name, at, parent));
    }

    // A widget whose field is a component of its own kind (a slider, a group, a particle burst ...).
    template <class C>
    C& Add(engine::Ref<C> UIManager::*field, const char* name, ScreenBox at,
           engine::GameObject* parent = nullptr) {
        C* component = ui_.Node(name, at, parent).Add<C>();
        hud_.*field = component;
        return *component;
    }

    // A sound source of the HUD, under the HUD's own object.
    engine::AudioSource& Sound(engine::Ref<engine::AudioSource> UIManager::*field, const char* name,
                               const char* clipPath);

  private:
    template <class W>
    engine::GameObject& Assign(engine::Ref<W> UIManager::*field, engine::GameObject& object) {
        if constexpr (std::same_as<W, engine::GameObject>)
            hud_.*field = &object;
        else if constexpr (std::same_as<W, engine::Transform>)
            hud_.*field = &object.GetTransform();
        else
            hud_.*field = object.Get<W>();
        return object;
    }

    UiBuilder& ui_;
    UIManager& hud_;
};

}  // namespace drillmoor
