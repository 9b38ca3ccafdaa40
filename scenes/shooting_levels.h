#pragma once
// The shooting layer's demo levels.
//
// - "Glass Range": a pistol fired by taps through a window pane at three range targets in a line, with ten
//   bullet icons and hit marks; won at the third target, lost once ten shots are spent.
// - "Rifle Lane": an M16 held down on numeric boards that score with pop-ups, a magazine of 30 and its reload
//   timer, the instructor's talk cut short when the lights go out, and the night-vision switch.
// - "Sniper Nest": the instructor's two slow-motion demonstration kills, then the scope with its sway, two
//   targets and the bullet camera riding the last shot.
// - "Rocket Range": the instructor's grenade drill, a launcher held on walking robots until it locks on and
//   its missile homes in, then the bazooka at props that break apart, fly off and fall.

namespace drillmoor {

void BuildGlassRange();
void BuildRifleLane();
void BuildSniperNest();
void BuildRocketRange();

}  // namespace drillmoor
