#include <array>

#include "scenes/campaign_levels.h"
#include "scenes/minigame_levels.h"

namespace drillmoor {

namespace {

constexpr std::array<SpecialLevel, 1> kLevels{{
    {65, "Gate Check", "GateCheck", BuildGateCheck},
}};

// The mini-game levels as the tour plays them on from the levels before.
constexpr std::array<TourLeg, 1> kTourLegs{{
    {65,
     R"(# Level 65, the gate check: three visitors walk up to the gate; two are let in, the last one sent back.
expect scene 65
wait 0.5
click tapToStartUi
wait 2.5
expect text personNameText "Pvt. Adams"
click acceptButton
wait 4.5
expect text personNameText "Cpl. Brook"
click acceptButton
wait 4.5
expect text personNameText "Mr. Cole"
click rejectButton
wait 3
expect shown endPanel
click claimPlainButton
wait 2
)"},
}};

}  // namespace

std::span<const SpecialLevel> MinigamesLevels() {
    return kLevels;
}

std::span<const TourLeg> MinigamesTourLegs() {
    return kTourLegs;
}

}  // namespace drillmoor
