#pragma once
// The kit layout: the recruit slides the kit crate across the inspection table with a finger, the crate
// staying on the table, while a counter shows the frame rate; the level ends through the confirm button.

namespace drillmoor {

void BuildJoystickLevel();

}  // namespace drillmoor
