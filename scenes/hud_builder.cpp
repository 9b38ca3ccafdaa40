/*
 * Creates a HUD sound source under the HUD's object and stores it in whichever UIManager field the
 * caller's member pointer selects.
 */
#include "scenes/hud_builder.h"

#include "scenes/world_builder.h"

namespace drillmoor {

engine::AudioSource& HudBuilder::Sound(engine::Ref<engine::AudioSource> UIManager::*field, const char* name,
                                       const char* clipPath) {
    // The qualified name is needed: inside the class, plain Sound would find this member instead
    // of the free function.
    engine::AudioSource& source = drillmoor::Sound(name, clipPath, &hud_.Owner());
    hud_.*field = &source;
    return source;
}

}  // namespace drillmoor
