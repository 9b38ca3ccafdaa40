#include "scenes/campaign_levels.h"

#include <array>

#include "scenes/promotion_levels.h"

namespace drillmoor {

namespace {

constexpr std::array<SpecialLevel, 3> kLevels{{
    {18, "Promotion Day", "PromotionDay", BuildPromotionDay},
    {19, "Demotion", "Demotion", BuildDemotionLevel},
    {20, "First Rank", "FirstRank", BuildFirstRankLevel},
}};

// The promotion parades, as the tour's recruit reaches them on the eighteenth to twentieth day.
constexpr std::array<TourLeg, 3> kTourLegs{{
    {18,
     R"(# Level 18, Promotion Day: the colonel's promotion step opens the road map on the rank-up to PRIVATE FIRST
# CLASS, beside the player, with the double promotion on offer; accepted, the parade closes with the
# certificate.
expect scene 18
expect text dayText "Promotion Day 18"
expect text rankText "PRIVATE FIRST CLASS"
wait 0.5
click tapToStartUi
wait 0.5
expect text dialougeBubble "Eighteen days on the drill square, and you are still standing."
wait 2.2
expect text dialougeBubble "Step up, recruit. Your new rank is waiting."
wait 3.5
expect key CurrentPromotionRank 2
expect shown rankBgPanel2/rankImage 340 1150
expect shown playerImage 200 1150
expect shown promotionAdButton 540 1415
click acceptButton
wait 1
expect hidden acceptButton
expect text dialougeBubble "Wear your stripes with pride. Parade, dismissed!"
wait 3
expect text rankCertificate/rankText "PRIVATE FIRST CLASS"
expect text PopUpPanelText "PROMOTION COMPLETE"
click popUpPanelButton
wait 1.5
expect text percentageUnlockText "75%"
click claimPlainButton
wait 2
)"},
    {19,
     R"(# Level 19, Demotion: a rifle left in the mud costs a stripe. The road map shows LANCE CORPORAL emptied and
# locked again as the ladder scrolls back down to PRIVATE FIRST CLASS.
expect scene 19
expect text dayText "Demotion 19"
wait 0.5
click tapToStartUi
wait 0.5
expect text dialougeBubble "Your rifle was found in the mud, recruit."
wait 2.05
expect text dialougeBubble "That costs you a stripe."
wait 3.5
expect shown rankBgPanel2/rankImage 340 1150
expect shown rankBgPanel3/rankImage 340 1615
expect shown rankBgPanel3/lockImage
click acceptButton
wait 1
expect text dialougeBubble "Earn it back on the range. Dismissed!"
wait 3
expect text PopUpPanelText "DEMOTION RECORDED"
click popUpPanelButton
wait 1.5
expect text percentageUnlockText "87%"
click claimPlainButton
wait 2
)"},
    {20,
     R"(# Level 20, First Rank: the road map runs down the ladder from its top to LANCE CORPORAL, which the twentieth
# day brings, and then lets the player drag through it: up to the top and back.
expect scene 20
expect text dayText "First Rank 20"
wait 0.5
click tapToStartUi
wait 0.5
expect text dialougeBubble "This is the ladder every soldier climbs."
wait 2.05
expect text dialougeBubble "Here is where you stand today."
wait 4.5
expect key CurrentPromotionRank 3
expect shown rankBgPanel3/rankImage 340 1150
expect shown playerImage 200 1150
drag 540 1700 540 400 0.5
drag 540 1700 540 400 0.5
drag 540 1700 540 400 0.5
drag 540 1700 540 400 0.5
wait 0.2
expect shown rankBgPanel12/rankImage 340 1150
drag 540 400 540 1700 0.5
drag 540 400 540 1700 0.5
drag 540 400 540 1700 0.5
drag 540 400 540 1700 0.5
wait 0.2
expect shown rankBgPanel3/rankImage 340 1150
click acceptButton
wait 1
expect text dialougeBubble "Look it over, then back to work. Dismissed!"
wait 3
expect text PopUpPanelText "RANK CONFIRMED"
click popUpPanelButton
wait 1.5
expect text percentageUnlockText "100%"
click claimPlainButton
wait 2
expect scene 21
)"},
}};

}  // namespace

std::span<const SpecialLevel> ProgressionLevels() {
    return kLevels;
}

std::span<const TourLeg> ProgressionTourLegs() {
    return kTourLegs;
}

}  // namespace drillmoor
