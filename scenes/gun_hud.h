#pragma once
// The shooting levels' part of the level HUD that the scene kit cannot build (it needs the shooting layer):
// the row of bullet icons the gun turns off one per shot.

#include "core/ui_manager.h"
#include "shooting/bullet_panel.h"

namespace drillmoor {

// `icons` empty icons along the HUD's top left, each with its full icon over it, set as
// UIManager::bulletPanel.
BulletPanel& BuildBulletPanel(UIManager& hud, int icons);

}  // namespace drillmoor
