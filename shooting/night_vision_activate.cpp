/*
 * Flips one flag and sets the current ambient light, fog and overlay to match.
 */
#include "shooting/night_vision_activate.h"

#include "core/scene_objects.h"
#include "platform/render_settings.h"

namespace drillmoor {

void NightVisionActivate::ToggleNightVision() {
    activateNightVision = !activateNightVision;
    RenderSettingsState& look = RenderSettings::Current();
    look.ambientLight = activateNightVision ? nightVisionColor : defaultLight;
    // With fogActive false, switching off leaves the fog setting alone, so a level without fog
    // gains none.
    if (activateNightVision)
        look.fog = false;
    else if (fogActive)
        look.fog = true;
    Show(nightVisionObject, activateNightVision);
}

}  // namespace drillmoor
