#pragma once
// The demo tournaments: one short timed level each ("Tournament 1" ... "Tournament 4"). After the count-in
// the recruit runs the assault course and taps DONE at the finish line (in the second, shoots down three
// targets with the pistol); the time is ranked against the tournament's rivals, the cup revealed and the
// results shown, and the tournament selection panel of the level HUD lists them all (the hub's leaderboard
// button opens it in every level).

#include <vector>

#include "platform/scenes.h"

namespace drillmoor {

namespace resource {
inline constexpr const char* kTournamentTable = "Data/Tournaments";
inline constexpr const char* kTrophy = "Props/Trophy";
}  // namespace resource

// The rivals on every tournament's board.
inline constexpr int kTournamentRivals = 4;

// Where the tournaments start: the build index of each tournament's level, in tournament order.
struct TournamentTable {
    std::vector<int> startScenes;
};

// The tournament levels, their table and the trophy a cup puts on show.
void AddTournamentScenes(engine::BuildList& builds);

}  // namespace drillmoor
