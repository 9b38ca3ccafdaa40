/*
 * Answers with a view into `sprite`, good until that string changes.
 */
#include "platform/sprite_renderer.h"

namespace engine {

std::string_view SpriteRenderer::ShownSprite() const {
    return IsActiveAndEnabled() ? std::string_view(sprite) : std::string_view();
}

}  // namespace engine
