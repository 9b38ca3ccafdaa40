#pragma once
// A picture standing in the 3D scene (a portrait on a desk, a badge on a board): a sprite by name and a
// tint, shown while the renderer is active and enabled. Like the other renderers it draws nothing; it holds
// what it would show.

#include <string>
#include <string_view>

#include "platform/math.h"
#include "platform/renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
  public:
    std::string sprite;
    Color color = Color::White();

    // The sprite on show: `sprite` while the renderer is active and enabled, otherwise empty (as it is
    // without a sprite).
    std::string_view ShownSprite() const;
};

}  // namespace engine
