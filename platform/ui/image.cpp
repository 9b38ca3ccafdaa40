/*
 * Chooses the sprite name to draw, letting a selectable on the same object override the image's
 * own.
 */
#include "platform/ui/image.h"

#include "platform/game_object.h"
#include "platform/ui/selectable.h"

namespace engine {

std::string_view Image::ShownSprite() const {
    for (const Selectable* s : Owner().GetAll<Selectable>()) {
        if (!s->IsActiveAndEnabled()) continue;
        std::string_view state = s->StateSprite();
        // The first active one decides alone, even with an empty state.
        return state.empty() ? std::string_view(sprite) : state;
    }
    return sprite;
}

}  // namespace engine
