#pragma once
// The shooting layer's levels against enemy soldiers.
//
// - "Ambush": soldiers in three lines of fire: a two-shot soldier straight ahead; to the left a patrol and,
//   behind a low wall, a soldier peeking out to fire who falls as a rag doll; to the right a runner who
//   crouches to fire (a head shot takes him) and a soldier who only peeks from side to side. They fire their
//   bursts at the player's sandbags, flashing the HUD; the last one down wins the level.

namespace drillmoor {

void BuildAmbush();

}  // namespace drillmoor
