#pragma once
// The game core's demo levels 41 to 49 (scenes/core_campaign.cpp lists them), each playing a group of the
// core's scene-bound operations as a level designer would wire them:
//
// - 41 "Muster Parade": the parade ground made from the level table's level object, the colours hoisted
//   while the finger is held, banners and orders chosen by saved flags, and a start screen that waits for
//   the assignment card to be read.
// - 42 "Watchtower": three stages shown and hidden at once, the watch's cameras cycled, recalled by number
//   and laid over each other, the sun going down, and the night watch reported as a mission of its own.
// - 43 "Signal Drill": the sergeant's signals answered by swipes, and a flare sent up with two fingers.
// - 44 "Kit Inspection": a level that can be lost, with its failure headline and a retry; rehearsed from the
//   orderly room's start screen, it does not count in the campaign's order.
// - 45 "Orderly Room": the HUD's file pop-up, choice panel, subtitle, progress bar and ticks, driven by the
//   level's own events; the advert banner put away.
// - 46 "Colonel's Rounds": two speakers in one conversation, replies held back, a punishment, and a
//   mid-level narration whose characters walk off.
// - 47 "Sniper Nest": the aim with its sound, weapons that change the sensitivity and a reset, then a marker
//   moved about the map by the finger.
// - 48 "Flight Line": the pilot's run to the jet, the jet's take-off ramp and its paths, vehicles on their
//   paths' loop, stop and back-and-forth rules, and the ground crew's moves.
// - 49 "Sports Day": a tapped runner, a computer-run racer, jumps, a lap of honour along a path, the
//   camera following the winner, and the crowd's reactions.

#include "platform/scenes.h"

namespace drillmoor {

inline constexpr int kInspectionLevel = 44;

void BuildMusterLevel();
void AddMusterResources(engine::BuildList& builds);
void BuildWatchtowerLevel();
void BuildSignalLevel();
void BuildInspectionLevel();
void BuildOrderlyRoomLevel();
void BuildRoundsLevel();
void BuildSniperLevel();
void BuildFlightLineLevel();
void BuildSportsDayLevel();
void AddSportsDayResources(engine::BuildList& builds);

}  // namespace drillmoor
