#pragma once
// The HUD's tutorial hand put over a point of the world, as the main camera sees it.

#include "core/drillmoor.h"
#include "platform/math.h"

namespace drillmoor {

// Shows the hand over `world`; nothing without a HUD hand or a main camera.
void ShowTutorialHandAt(Vector3 world);
// Hides the hand at once.
void HideTutorialHand();

}  // namespace drillmoor
