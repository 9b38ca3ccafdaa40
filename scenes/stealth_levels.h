#pragma once
// The shooting layer's cover and stealth levels.
//
// - "Cover Fight": the soldier behind three covers in a row, right, left and right again, peeking out to
//   fire while the finger is down; a soldier peeks from behind a wall ahead of each cover, and his fall sends
//   the recruit running to the next cover through the run's camera cuts. The gun is live only while he peeks;
//   the last cover's soldier ends the level.
// - "Night Patrol": holding walks the recruit along a path past two guards whose view cones sweep and stop at
//   walls; he stabs each guard he reaches, and the last stab ends the level. Seen while walking, he is out of
//   the walk: the soldier at the path's end opens fire, and shooting him hands back to the walk.

namespace drillmoor {

void BuildCoverFight();
void BuildNightPatrol();

}  // namespace drillmoor
