#pragma once
// A coin label and the panel it sits on, as every coin display holds them.

#include <string>

#include "platform/engine.h"

namespace drillmoor {

struct CoinWidgets {
    engine::Ref<engine::Text> label;
    engine::Ref<engine::UiRect> panel;
};

// The panel is named `prefix` + "coinPanel", the label under it `prefix` + "coinCount".
inline CoinWidgets MakeCoinWidgets(const std::string& prefix) {
    engine::GameObject* panel = engine::GameObject::Create(prefix + "coinPanel");
    auto* rect = panel->Add<engine::UiRect>();
    auto* label = engine::GameObject::Create(prefix + "coinCount", panel)->Add<engine::Text>();
    return {label, rect};
}

}  // namespace drillmoor
