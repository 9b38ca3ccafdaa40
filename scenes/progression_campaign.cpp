/*
 * Holds two fixed tables for the special levels between 11 and 20 and hands them out as read-only
 * spans. One table pairs a level number and its names with the function that builds the scene; the
 * other pairs the same numbers with a script that plays the level through and checks texts,
 * positions and saved keys on the way. The scripts lean on each other: what one leg saves, a later
 * leg expects to find, so their order matters as much as their content.
 */
#include "scenes/campaign_levels.h"

#include <array>

#include "scenes/kit_inspection_level.h"
#include "scenes/promotion_levels.h"
#include "scenes/recruit_choice_level.h"

namespace drillmoor {

namespace {

// The numbers have gaps (12 to 14 and 17 are not here), so an entry is found by its number and not
// by its index. The array size is written out: a seventh entry needs it raised, while a removed
// one with the size left at 6 would leave an empty entry with a null builder at the end. The
// scripts below expect the first name followed by the number as the day text, such as "Demotion
// 19", so a renamed level needs its script changed too.
constexpr std::array<SpecialLevel, 6> kLevels{{
    {11, "Recruit Choice", "RecruitChoice", BuildRecruitChoiceLevel},
    {15, "Squad Pick", "SquadPick", BuildSquadPickLevel},
    {16, "Kit Inspection", "KitInspection", BuildKitInspectionLevel},
    {18, "Promotion Day", "PromotionDay", BuildPromotionDay},
    {19, "Demotion", "Demotion", BuildDemotionLevel},
    {20, "First Rank", "FirstRank", BuildFirstRankLevel},
}};

// The character choice and the soldier's look from the eleventh day on; the promotion parades, as the tour's
// recruit reaches them on the eighteenth to twentieth day.
constexpr std::array<TourLeg, 6> kTourLegs{{
    {11,
     R"(# Level 11, the recruit choice: the player calls a man out of the line and dresses him stage by stage:
# skin, hair, beard. The last confirm saves him and ends the level.
expect scene 11
expect key LevelNo 11
wait 0.5
expect text dayText "Recruit Choice 11"
click tapToStartUi
wait 0.5
expect text tutorialText "SELECT CHARACTER"
expect shown TextTutorialForSelection
tap 673 950
wait 1.5
expect hidden TextTutorialForSelection
click selectionButton
wait 1.2
expect text skinSelectionText "PICK HIS SKIN TONE"
click skinOption1
wait 0.3
click selectionButton
wait 1.2
expect text hairSelectionText "PICK HIS HAIRCUT"
click hairOption3
wait 0.3
click selectionButton
wait 1.2
expect text facialSelectionText "PICK HIS BEARD"
expect shown facialOption3
click facialOption3
wait 0.3
click selectionButton
expect key characterId 2
expect key IsMale 1
expect key HairStyle 3
expect key ShoeStyle 2
expect key SkinCustomization 1
expect key FacialCustomization 3
wait 2.5
expect text levelReward "200"
click claimPlainButton
wait 2
)"},
    {15,
     R"(# Level 15, the squad pick: the same man steps out of the squad and is confirmed as he stands, his own
# haircut and boots with him; the skin and beard he was given stay.
expect scene 15
wait 0.5
expect text dayText "Squad Pick 15"
click tapToStartUi
wait 0.5
tap 806 950
wait 1.5
click selectionButton
expect key characterId 2
expect key IsMale 1
expect key HairStyle 0
expect key ShoeStyle 0
expect key SkinCustomization 1
expect key FacialCustomization 3
wait 2.5
click claimPlainButton
wait 2
)"},
    {16,
     R"(# Level 16, the kit inspection: the soldier shows as saved; the sergeant drills him out of his bunk, to
# inspection, where he says his line and gets his medal, to the flag and back; then the kit table in first
# person, his arms in his own dress, and the closing salute.
expect scene 16
wait 0.5
expect text dayText "Kit Inspection 16"
expect shown playerMesh2
expect hidden playerMesh0
expect shown malehairMesh0
expect hidden femaleHairMesh0
expect shown maleBeards3
expect shown characterSprite
click tapToStartUi
wait 2.5
expect text tutorialText "Too slow! Again!"
wait 11
expect text tutorialText "Inspection passed. Tap DONE to check your kit"
expect position playerSoldier 0 0 2
expect shown medalOfHonorAnimator
click confirmButton
wait 1.2
expect text tutorialText "Your pistol, as you painted it. Tap DONE when your kit is in order"
expect shown maleDressRenderer
expect hidden femaleDressRenderer
# The closing shot: he salutes with the pistol on show, then the end panel.
click confirmButton
wait 6
click claimPlainButton
wait 2
expect scene 17
)"},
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

// The span is a view and copies nothing; it stays valid for the whole run because the table has
// static storage.
std::span<const SpecialLevel> ProgressionLevels() {
    return kLevels;
}

// The legs hand saved state on. Leg 11 leaves HairStyle 3, ShoeStyle 2, SkinCustomization 1 and
// FacialCustomization 3; leg 15 expects hair and shoes back at 0 with skin and beard kept; leg 16
// then looks for malehairMesh0 and maleBeards3. Changing a choice in leg 11 therefore means
// following it through the next two. Ranks run on in the same way: CurrentPromotionRank is 2 in
// leg 18 and 3 in leg 20.
std::span<const TourLeg> ProgressionTourLegs() {
    // Each script is a raw string, so its line breaks and # lines are part of the text, and a
    // closing bracket directly followed by a double quote inside it would end it early. In leg 20
    // the four drags of 1300 add up to 5200, while nine rungs at the 465 spacing seen in leg 19
    // (1615 - 1150) come to 4185; the checks on panel 12 and then panel 3 thus count on the ladder
    // stopping at both ends.
    return kTourLegs;
}

}  // namespace drillmoor
