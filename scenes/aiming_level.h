#pragma once
// The aiming drill: the recruit looks down a firing range through the rifle's sights and drags a finger to
// aim across the targets, at the rifle sensitivity saved in the settings, within the range's limits; the
// level ends through the confirm button.

namespace drillmoor {

void BuildAimingLevel();

}  // namespace drillmoor
