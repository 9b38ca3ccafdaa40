#pragma once
// Render settings: the look of the world as a whole, fog and ambient light. Each runtime holds one set;
// RenderSettings::Current() is the current runtime's. Every scene starts from the defaults below: a scene
// load puts them back before the new scene is built, and the scene's builder sets its own.

#include "platform/math.h"

namespace engine {

struct RenderSettingsState {
    bool fog = false;
    Color fogColour{0.5f, 0.5f, 0.5f, 1};
    // Exponential fog: how much of the light is lost per unit of distance.
    float fogDensity = 0.01f;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1};
};

namespace RenderSettings {
RenderSettingsState& Current();
}  // namespace RenderSettings

}  // namespace engine
