#include "platform/ui/ui_group.h"

#include "platform/game_object.h"

namespace engine {

namespace {
// True when no active, enabled group on the object or above it has `flag` off.
bool ChainAllows(const GameObject& object, bool UiGroup::*flag) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        for (const UiGroup* group : t->Owner().GetAll<UiGroup>())
            if (group->IsActiveAndEnabled() && !(group->*flag)) return false;
    return true;
}
}  // namespace

bool UiGroup::ChainInteractable(const GameObject& object) {
    return ChainAllows(object, &UiGroup::interactable);
}

bool UiGroup::ChainBlocksRaycasts(const GameObject& object) {
    return ChainAllows(object, &UiGroup::blocksRaycasts);
}

}  // namespace engine
