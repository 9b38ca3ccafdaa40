#pragma once
// The level HUD every campaign level holds: the UIManager with every widget it addresses, laid out on the
// 1080 × 1920 portrait screen, each object named after its field. The hub and the tap-to-start overlay are
// up, every other panel waits hidden; the buttons are bound to the HUD's own operations.

#include "core/ui_manager.h"

namespace drillmoor {

// `progressSteps`: how many steps of the level fill its progress bar.
UIManager& BuildLevelHud(int progressSteps);

}  // namespace drillmoor
