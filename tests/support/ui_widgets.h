#pragma once
// Bare UI objects for tests that fill a HUD's fields by hand.

#include <string>

#include "platform/engine.h"

namespace drillmoor {

inline engine::GameObject* Widget(const std::string& name, bool shown = true,
                                  engine::GameObject* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->Add<engine::UiRect>();
    go->SetActive(shown);
    return go;
}

// A widget with one component of its own, for a field of that component's type.
template <class T>
T* AddWidget(const std::string& name, bool shown = true) {
    return Widget(name, shown)->Add<T>();
}

}  // namespace drillmoor
