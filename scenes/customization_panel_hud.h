#pragma once
// The level HUD's part for the character choice: the customization panel with its skin, hair and facial
// option panels, waiting below the screen, and the stage's confirm button, shrunk until an option is tried.

#include "platform/engine.h"
#include "scenes/hud_builder.h"

namespace drillmoor {

engine::Behaviour& BuildCustomizationPanel(HudBuilder& h);

}  // namespace drillmoor
