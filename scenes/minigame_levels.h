#pragma once
// The training mini-games' demo levels of the choosing, reading and writing drills
// (scenes/minigames_campaign.cpp places them in the campaign).

namespace drillmoor {

// The identity check at the gate: three visitors, the pad, the stamp, the drive-by and the onlookers.
void BuildGateCheck();

}  // namespace drillmoor
