#pragma once
// The shooting layer's demo levels of vehicles, targets and props, grenades, the air strike and the weapon
// choice.
//
// - "Convoy": an M16 held down on a column: a van that reveals a soldier, a rusted car, a jeep that drives to
//   its mark, a tank that patrols with its health bar and fires missiles at the player, and an explosive
//   barrel by the road.
// - "Gunship": the attack helicopter flies in and shells the ground until it is shot (it breaks up with its
//   crew) or the end panel shows.
// - "Target Range": sliding and patrolling boards and a robot on the buoy lane's clock, breakable props, the
//   drive-by, and the flamethrower burning its targets to the end panel.
// - "Grenade Yard": the arc and its marker, three throws with a cool-down, then a reload, blasts counting
//   soldiers and a truck; the level ends at the kill count or after the last grenade.
// - "Air Strike": the helicopter flies to the target area, three taps drop bombs, the end comes at 1300; a
//   timed drop from a scene event on the way.
// - "Weapon Choice": three stages of two weapons, one behind a video, then a fight with the pick.

namespace drillmoor {

void BuildConvoy();
void BuildGunship();
void BuildTargetRange();
void BuildGrenadeYard();
void BuildAirStrike();
void BuildWeaponChoice();

}  // namespace drillmoor
