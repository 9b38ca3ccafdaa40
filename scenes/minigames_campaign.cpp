#include <array>

#include "scenes/campaign_levels.h"
#include "scenes/minigame_levels.h"

namespace drillmoor {

namespace {

constexpr std::array<SpecialLevel, 4> kLevels{{
    {55, "Bomb Disposal", "BombDisposal", BuildBombDisposal},
    {56, "Keypad Lock", "KeypadLock", BuildKeypadLock},
    {57, "Fence Breach", "FenceBreach", BuildFenceBreach},
    {65, "Gate Check", "GateCheck", BuildGateCheck},
}};

// The mini-game levels as the tour plays them on from the levels before.
constexpr std::array<TourLeg, 4> kTourLegs{{
    {55,
     R"(# Level 55, the bomb disposal: the door card swiped down, three wires cut in order, the halfway clip, the
# code on the keypad; the sapper carries the bomb off.
expect scene 55
expect text dayText "Bomb Disposal 55"
wait 0.5
click tapToStartUi
wait 1.2
expect text tutorialText "Swipe the door card down"
swipe down
wait 1
expect shown wireCutingPanel
tap 291 1251
wait 1.2
expect shown rowDone0
tap 540 1251
wait 1.2
tap 789 1251
wait 3.5
expect text tutorialText "Wires done. Punch 2 5 8 3"
tap 540 918
wait 0.2
tap 540 752
wait 0.2
tap 540 586
wait 0.2
tap 747 918
wait 0.2
expect text bombDisplay/codeText3 "3"
expect text tutorialText "Bomb defused!"
wait 3.5
expect shown endPanel
click claimPlainButton
wait 2
)"},
    {56,
     R"(# Level 56, the keypad lock: both lids tapped open, then the code on the rows, punched right first time.
expect scene 56
wait 0.5
click tapToStartUi
wait 1.2
tap 400 740
wait 0.6
tap 680 740
wait 0.6
expect text tutorialText "Lids open. Punch the code"
tap 332 918
wait 0.2
tap 332 586
wait 0.2
tap 747 918
wait 0.2
tap 747 586
wait 0.2
expect text tutorialText "Unlocked!"
wait 1.5
expect shown endPanel
click claimPlainButton
wait 2
)"},
    {57,
     R"(# Level 57, the fence breach: the fence cut at its four corners against the countdown, which stops as the
# cut fence opens the yard beyond.
expect scene 57
wait 0.5
click tapToStartUi
wait 1.2
expect text tutorialText "Cut the fence at its four points"
tap 291 1209
wait 1
tap 789 1209
wait 1
tap 291 711
wait 1
tap 789 711
wait 1.5
expect text tutorialText "Through the fence!"
expect text bombDisplay/timerText "25.90"
wait 1
expect text bombDisplay/timerText "25.90"
wait 1
expect shown endPanel
click claimPlainButton
wait 2
)"},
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
