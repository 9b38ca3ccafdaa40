#pragma once
// The helipad drill, a staged level dressed with the scene helpers: on the parade ground, a squad scattered
// in grass salutes while the colonel's helicopter winds its rotor down; at the rifle table, marked by a laser
// line, the recruit picks up the rifle (the level's object) with the kit on its bones; then the rotor winds
// up again for the lift-off, and after the closing shot of the recruit saluting the level ends through the
// end panel. The touch indicators show where the player touches, on the UI and on the helipad.

namespace drillmoor {

void BuildDressedLevel();

}  // namespace drillmoor
