/*
 * Translates a prop's kind into a trigger on its animator; without an animator, or for a value
 * outside the three kinds, nothing happens.
 */
#include "minigames/bunker_objects.h"

namespace drillmoor {

void BunkerObjects::PlayObjectAnimation() {
    if (!Animator) return;
    switch (ObjectType) {
        case BunkerObjectType::Pant:
            Animator->SetTrigger("Pant");
            return;
        case BunkerObjectType::Shirt:
            Animator->SetTrigger("Shirt");
            return;
        case BunkerObjectType::Bed:
            Animator->SetTrigger("Bed");
            return;
    }
}

}  // namespace drillmoor
