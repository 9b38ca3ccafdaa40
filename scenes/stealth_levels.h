#pragma once
// The shooting layer's cover and stealth levels.
//
// - "Cover Fight": the soldier behind three covers in a row, right, left and right again, peeking out to
//   fire while the finger is down; a soldier peeks from behind a wall ahead of each cover, and his fall sends
//   the recruit running to the next cover through the run's camera cuts. The gun is live only while he peeks;
//   the last cover's soldier ends the level.

namespace drillmoor {

void BuildCoverFight();

}  // namespace drillmoor
