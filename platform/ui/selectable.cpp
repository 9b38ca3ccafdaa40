/*
 * Works out whether an element accepts input and which state sprite it asks for.
 */
#include "platform/ui/selectable.h"

#include "platform/game_object.h"
#include "platform/ui/ui_group.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return IsActiveAndEnabled() && interactable && UiGroup::ChainInteractable(Owner());
}

std::string_view Selectable::StateSprite() const {
    if (!IsActiveAndEnabled()) return {};
    // Disabled comes before pressed, since an element can stop being interactable while held.
    if (!IsInteractable()) return disabledSprite;
    return IsPressed() ? std::string_view(pressedSprite) : std::string_view();
}

}  // namespace engine
