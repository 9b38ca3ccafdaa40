#pragma once
// The shooting layer's levels against enemy soldiers.
//
// - "Ambush": soldiers in three lines of fire: a two-shot soldier straight ahead; to the left a patrol and,
//   behind a low wall, a soldier peeking out to fire who falls as a rag doll; to the right a runner who
//   crouches to fire (a head shot takes him) and a soldier who only peeks from side to side. They fire their
//   bursts at the player's sandbags, flashing the HUD; the last one down wins the level.
// - "Shield Wall": a soldier behind a riot shield walks up to the sandbags and ends the level as lost when he
//   gets there, unless he is shot on the way; an alert turns a watch of two to fire; a grenadier lobs a
//   grenade that slows the game to half speed until it lands; a rocket soldier's routine fires rockets that
//   flash the HUD as they hit, until he falls.
// - "Convoy Drop": a helicopter sets two riders on a truck's seats, where they fire; a spawner streams
//   soldiers down the left and right lines of fire, one at a time from each side and two from each in all,
//   every one raising the gun's target total; a paratrooper glides in low enough to be shot before he lands,
//   and a supply crate drifts down behind him and bursts when shot. Out of view on the right two flankers
//   come on when the last rider falls, one of them marked at the screen's edge.

namespace drillmoor {

void BuildAmbush();
void BuildShieldWall();
void BuildConvoyDrop();

}  // namespace drillmoor
