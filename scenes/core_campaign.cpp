/*
 * Holds two constant tables for the campaign's levels: one ties a level number to its titles and
 * the function that builds it, the other ties a level number to a script of taps, waits and
 * expectations that plays it through. Both sit in the unnamed namespace, so other code reaches
 * them through the two span-returning functions at the end. The tables meet in the level:
 * captions, object names, timings and rewards that a builder produces are what the script of that
 * number checks, so a change on one side has to be carried to the other. Levels 1 to 4 and 9 have
 * a script but no builder row here.
 */
#include "scenes/campaign_levels.h"

#include <array>

#include "scenes/aiming_level.h"
#include "scenes/conversation_level.h"
#include "scenes/core_levels.h"
#include "scenes/dressed_level.h"
#include "scenes/joystick_level.h"
#include "scenes/squad_level.h"

namespace drillmoor {

namespace {

// A row holds the level number, the title, the same title without spaces or apostrophes, and the
// builder. The tour scripts expect title and number together on the start screen: row 6 as "Aiming
// Drill 6", row 41 as "Muster Parade 41". Just the rows for 41 and 49 add a function for
// resources; in the others that member keeps its default. The size is written out, so a new row
// needs the 14 raised too: too many rows fail to compile, while too few leave default rows at the
// end, which CoreLevels would hand out like real ones.
constexpr std::array<SpecialLevel, 14> kLevels{{
    {5, "Briefing", "Briefing", BuildConversationLevel},
    {6, "Aiming Drill", "AimingDrill", BuildAimingLevel},
    {7, "Squad Drill", "SquadDrill", BuildSquadLevel},
    {8, "Helipad Drill", "HelipadDrill", BuildDressedLevel},
    {10, "Kit Layout", "KitLayout", BuildJoystickLevel},
    {41, "Muster Parade", "MusterParade", BuildMusterLevel, AddMusterResources},
    {42, "Watchtower", "Watchtower", BuildWatchtowerLevel},
    {43, "Signal Drill", "SignalDrill", BuildSignalLevel},
    {44, "Kit Inspection", "KitInspection", BuildInspectionLevel},
    {45, "Orderly Room", "OrderlyRoom", BuildOrderlyRoomLevel},
    {46, "Colonel's Rounds", "ColonelsRounds", BuildRoundsLevel},
    {47, "Sniper Nest", "SniperNest", BuildSniperLevel},
    {48, "Flight Line", "FlightLine", BuildFlightLineLevel},
    {49, "Sports Day", "SportsDay", BuildSportsDayLevel, AddSportsDayResources},
}};

// The first ten levels as a new recruit plays them, and the levels from 41 on.
constexpr std::array<TourLeg, 19> kTourLegs{{
    {1,
     R"(# Level 1, a roll call. Before the first chapter the campaign is in its prelims; a new player has 200 coins.
expect scene 1
expect text dayText "Roll Call 1"
expect text chapterTextAlwaysDisplay "PRELIMS"
expect text coinCount "200"
click tapToStartUi
wait 1
expect text tutorialText "Tap DONE when the squad stands in line"
click confirmButton
wait 1.5
# The first two levels pay their reward plainly.
expect text levelNextReward "100"
click claimNextButton
wait 2
)"},
    {2,
     R"(# Level 2, a rifle drill in three stages. At the firing line it offers the rifle for a video: declined.
expect scene 2
expect key LevelNo 2
expect key "Coin Count" 300
wait 0.5
click tapToStartUi
wait 2.5
expect text tutorialText "Watch the instructor strip the rifle"
# The settings pause the drill: five seconds in the panel and the instructor is still at the first stage.
click settingButton
expect text settingsTitle "SETTINGS"
expect text soundImageCaption "SOUND"
click soundImage
expect key IsSoundOn 0
click soundImage
expect key IsSoundOn 1
click advanceButton
expect text rifleSliderText "2.00"
expect text bazookaSliderText "10.00"
click advanceCloseButton
expect key BazookaSensitivity 10
wait 5
expect text tutorialText "Watch the instructor strip the rifle"
click settingsCloseButton
# Closed, the drill goes on where it stood.
wait 3
expect text tutorialText "Hold your aim on the targets"
wait 2
click rewardCloseButton
# The closing shot: the recruit salutes with the rifle on show, confetti, then the end panel.
wait 6
expect text levelNextReward "110"
click claimNextButton
wait 2
)"},
    {3,
     R"(# Level 3, a boot shine. From now on the claim is offered twice over for a video; the first press in a
# player's life only explains the offer, and accepting it plays the video.
expect scene 3
expect key "Coin Count" 410
# From level 3 on a daily reward is due each calendar day; the first is 2000 coins.
wait 0.5
expect text dailyRewardElements0/dayIndicator "DAY 1"
click dailyRewardClaimBtn
wait 0.6
expect text dailyRewardShowText "2000"
expect key "Daily Reward Progress" 1
expect key Last_Daily_Reward_Date "02-03-2026"
wait 2.5
expect text coinCount "2410"
expect key "Coin Count" 2410
# The panel fades out and the start screen is back.
wait 0.5
expect text tapToStartText "TAP TO START"
click tapToStartUi
wait 1
click confirmButton
wait 1.5
expect text levelReward "120"
expect text level2xRewardText "240"
click claim2xButton
wait 0.5
click watchAdAcceptButton
wait 2
)"},
    {4,
     R"(# Level 4. Mission day 4 brings the post-level advert, but a video ended moments ago: level 4 opens at once.
expect scene 4
expect key CurrentDay 4
expect key "Coin Count" 2650
# The fourth reward day opens the first chapter.
expect text chapterNumberText "CHAPTER 1"
expect text chapterTextAlwaysDisplay "CHAPTER 1"
wait 0.5
click tapToStartUi
wait 10
click confirmButton
wait 1.5
# Claimed without a video, long after the last one: the advert shows before level 5.
click claimPlainButton
wait 2
expect scene 5
expect key LevelNo 5
expect key CurrentDay 5
expect key "Coin Count" 2780
expect key SESSION_NUMBER 1
# From level 5 the hub opens the gun store and the training ground; today's reward is already claimed.
expect text gunStoreButtonCaption "GUN STORE"
expect text trainingGroundButtonCaption "TRAINING"
expect text tapToStartText "TAP TO START"
click gunStoreButton
wait 0.1
expect scene "Gun Store"
click backButton
wait 0.1
expect scene 5
)"},
    {5,
     R"(# Level 5, the briefing. No reward is due, so the tap lets the instructor in at once. A new recruit has no
# name yet (two blanks where it goes) and, with no gender picked, is addressed as a woman.
click tapToStartUi
wait 2.2
expect text dialougeBubble "Recruit  step forward, miss."
wait 2
expect text dialougeBubble "Are you ready for basic training?"
# The replies grow in once the question has been asked; the answer becomes the subtitle.
wait 2.2
expect text chatButton1 "SIR, YES SIR!"
expect text chatButton2 "NOT YET, SIR"
click narrativeButton1
expect text subtitleText "SIR, YES SIR!"
# The post against a five-second countdown: picked in time, which stops it, and pinned up on screen.
wait 1.8
expect text dialougeBubble "Pick your post. You have five seconds!"
wait 2.3
expect shown choiceFilledImage
wait 2
click narrativeButton2
expect hidden choiceFilledImage
expect text assignedPostText "MEDIC"
# The medal pop-up opens when the medal line has been said; the talk goes on after the award.
wait 1.4
expect text dialougeBubble "Wear your first medal with pride, "
wait 2.5
expect shown PopUpMedalsPanel
click medalPanelButton
wait 4.2
expect text dialougeBubble "Dismissed, miss. The rifle range is waiting!"
# The last line skips on by itself; the briefing's pop-up leads to the end panel.
wait 2.7
expect text PopUpPanelText "BRIEFING COMPLETE"
click popUpPanelButton
wait 1.5
expect text levelReward "140"
click claimPlainButton
wait 2
)"},
    {6,
     R"(# Level 6, the aiming drill: a drag swings the rifle across the range, then DONE ends the level. The aim
# reads the rifle sensitivity from the settings and leaves it as it was.
expect scene 6
expect key LevelNo 6
expect key "Coin Count" 2920
wait 0.5
expect text dayText "Aiming Drill 6"
click tapToStartUi
wait 1
expect text tutorialText "Drag to aim across the targets, then tap DONE"
drag 540 900 900 900 0.5
drag 900 900 200 1100 0.8
wait 0.5
expect key RifleSensitivity 2
click confirmButton
wait 1.5
expect text levelReward "150"
click claimPlainButton
wait 2
)"},
    {7,
     R"(# Level 7, the squad drill: the runner makes for cover, the sergeant walks his inspection and gives the order
# to fire; the dummy drops, the squad cheers and the end panel follows.
expect scene 7
expect key LevelNo 7
expect key "Coin Count" 3070
wait 0.5
expect text dayText "Squad Drill 7"
click tapToStartUi
wait 4
expect text tutorialText "The runner is in position"
wait 4
expect text tutorialText "Sergeant: target dummy, FIRE!"
wait 1.5
expect text tutorialText "Target down!"
wait 5
expect text levelReward "160"
click claimPlainButton
wait 2
)"},
    {8,
     R"(# Level 8, the helipad drill: the helicopter lands and the squad salutes. A hand follows the finger on the
# parade ground and goes when it lifts.
expect scene 8
expect key LevelNo 8
expect key "Coin Count" 3230
wait 0.5
expect text dayText "Helipad Drill 8"
click tapToStartUi
wait 2
expect text tutorialText "Tap DONE when the squad has saluted"
press 300 700
wait 0.2
expect shown handIndicator 300 700
move 600 1100
expect shown handIndicator 600 1100
release 600 1100
wait 0.2
expect hidden handIndicator
# The recruit takes the rifle from the table, then the helicopter is sent off and the recruit salutes.
click confirmButton
wait 1
expect text tutorialText "The recruit takes the rifle"
wait 4
expect text tutorialText "Tap DONE to send the helicopter off"
click confirmButton
wait 4.5
expect shown endPanel
expect text levelReward "170"
click claimPlainButton
wait 2
)"},
    {9,
     R"(# Level 9, a boot shine again, after a visit to the army base: the claim is still offered twice over,
# taken plainly. On the ninth day the recruit is a PRIVATE; the rank button opens the promotion road map
# there, and its close leaves the start screen up. The end panel fills the goggles, the item due on the
# twelfth day, to 4 of 7.
expect scene 9
expect key LevelNo 9
expect key "Coin Count" 3400
wait 0.5
expect text dayText "Boot Shine 9"
# From level 9 the hub's camp button opens the army base. The recruit buys the metal producer, takes its
# first metal onto the stack, recruits a civilian from the line and sees him trained into the parade
# ground's ninth troop, and goes back to the drill.
click campButton
wait 0.5
expect scene "Ideals V3"
expect text coinCount "3400"
press 540 600
move 434 706
wait 2.1
release 434 706
wait 2.7
expect key "Metal Producer 1 Unlocked" 1
expect key "Coin Count" 3300
wait 4.5
expect key "Metal Producer 1 produced items count" 1
press 540 600
move 609 733
wait 1.3
release 609 733
wait 0.8
expect key "Player Stack Info" {"list":[0]}
expect key "Metal Producer 1 produced items count" 0
expect text battleUnitText "8"
press 540 600
move 463 471
wait 3.8
release 463 471
wait 3
expect key "If First Guy Recruit" 1
wait 9.5
expect key "First Guy Got Trained" 1
expect key "Troop Type List" {"list":[0,0,0,0,0,0,0,0,0]}
expect text battleUnitText "9"
click backButton
wait 0.5
expect scene 9
expect text coinCount "3300"
wait 0.5
expect text rankText "PRIVATE"
click rankPanelButton
wait 0.5
expect shown rankBgPanel1/rankImage 340 1150
click clossPanelButton
wait 0.5
expect hidden rankBgPanel1/rankImage
click tapToStartUi
wait 1
expect text tutorialText "Tap DONE when your boots shine"
click confirmButton
wait 1.5
expect text levelReward "180"
expect text level2xRewardText "360"
expect text percentageUnlockText "57%"
click claimPlainButton
wait 2
)"},
    {10,
     R"(# Level 10, the kit layout, on the tenth reward day, which opens the second chapter. Under a frame counter
# the finger slides the kit crate across the inspection table, out past its edge and back.
expect scene 10
expect key LevelNo 10
expect key CurrentDay 10
expect key "Coin Count" 3480
expect text chapterNumberText "CHAPTER 2"
expect text chapterTextAlwaysDisplay "CHAPTER 2"
expect text dayText "Kit Layout 10"
expect shown fpsText
wait 0.5
click tapToStartUi
wait 1
expect text tutorialText "Slide the kit crate where you want it, then tap DONE"
drag 218 745 1000 1000 1
drag 1000 1000 700 900 0.5
wait 0.5
click confirmButton
wait 1.5
expect text levelReward "190"
click claimPlainButton
wait 2
expect scene 11
expect key LevelNo 11
expect key CurrentDay 11
expect key "Coin Count" 3670
)"},
    {41,
     R"(# Level 41, the muster parade, laid out from its level object. The assignment card holds the start screen
# back until it is read; then the colours go up while the finger is held, and stop when it lifts.
expect scene 41
expect key LevelNo 41
wait 0.5
expect text dayText "Muster Parade 41"
expect position musterSquad/recruit0 -2.5 0 5
expect text recruitsBanner "RECRUITS ON PARADE"
expect text PopUpPanelText "YOUR ASSIGNMENT: HOIST THE COLOURS"
click popUpPanelButton
wait 0.5
click tapToStartUi
wait 1
expect text tutorialText "Press and hold to hoist the colours"
press 540 900
wait 1.5
release 540 900
expect position colours 0.4 3.5 8 0.1
press 540 900
wait 1.7
release 540 900
expect position colours 0.4 6 8
wait 0.2
click confirmButton
wait 1.5
expect text levelReward "500"
click claimPlainButton
wait 2
)"},
    {42,
     R"(# Level 42, the watchtower: the stages sorted out behind the start screen, the view swept round the horizon
# from the platform, at night the east view again with the searchlight's over it, and the closing shot.
expect scene 42
expect key LevelNo 42
wait 2.5
expect text tutorialText "Tap to take up the watch"
click tapToStartUi
wait 1
click confirmButton
wait 1
expect position cameras1 0 9 -1
wait 1.5
expect position cameras2 1 9 0
wait 1.5
expect position cameras3 0 9 1
wait 1.5
expect position cameras0 0 4 -12
wait 0.5
click confirmButton
wait 1
expect position cameras2 1 9 0
expect text tutorialText "Night falls over the camp"
wait 2.5
expect position cameras3 0 9 1
click confirmButton
wait 1.2
expect position endCamera 0.5 9.5 4
wait 1.3
expect text levelReward "510"
click claimPlainButton
wait 2
)"},
    {43,
     R"(# Level 43, the signal drill: four signals swiped, then the flare lit with two fingers and fired.
expect scene 43
expect key LevelNo 43
wait 0.5
click tapToStartUi
wait 1
swipe left
swipe up
swipe right
swipe down
wait 0.2
expect angles signalLamp 20 0 0
expect text flareStatus "FLARE READY"
press 300 900
press 780 900 2
wait 0.3
expect text flareStatus "FLARE LIT"
release 780 900 2
release 300 900
wait 2.2
expect position flare 2 30 6
click confirmButton
wait 1.5
expect text levelReward "520"
click claimPlainButton
wait 2
)"},
    {44,
     R"(# Level 44, the kit inspection: lost first, the sergeant arriving before DONE, with its failure and retry;
# won on the retry.
expect scene 44
expect key LevelNo 44
wait 0.5
click tapToStartUi
wait 4.2
expect text tutorialText "Too slow, recruit!"
expect text retryButtonLabel RETRY
wait 2.1
expect shown endPanel
click retryButton
wait 0.5
expect scene 44
expect key LevelNo 44
click tapToStartUi
wait 1
click confirmButton
wait 1.2
expect hidden retryButton
expect text levelReward "530"
click claimPlainButton
wait 2
)"},
    {45,
     R"(# Level 45, the orderly room. First the kit inspection once more, as a rehearsal: its claim comes back here
# and the campaign stays at 45. Then the file pops up, is signed, sent back once and stamped.
expect scene 45
expect key LevelNo 45
wait 0.5
click rehearseButton
wait 0.5
expect scene 44
click tapToStartUi
wait 1
click confirmButton
wait 1.2
click claimPlainButton
wait 2
expect scene 45
expect key LevelNo 45
click tapToStartUi
wait 1.4
expect shown filePopUp
click signButton
expect text subtitleText "FILE SIGNED"
wait 0.5
click narrativeButton2
expect text fileDecision "FILE SENT BACK"
wait 1.3
click narrativeButton1
expect text fileDecision "FILE STAMPED"
wait 0.5
click confirmButton
wait 1.5
expect text levelReward "540"
click claimPlainButton
wait 2
)"},
    {46,
     R"(# Level 46, the colonel's rounds, answered "ready" at once this time; then the messenger's narration.
expect scene 46
expect key LevelNo 46
wait 0.5
click tapToStartUi
wait 2.3
expect text roundsBubbleText "At ease, recruit."
wait 3.9
click narrativeButton1
expect text subtitleText "READY, SIR"
wait 3.6
expect text roundsBubbleText "Have them shining by the next inspection."
wait 3.6
click narrativeButton1
expect text subtitleText "YES, SIR!"
wait 1.7
expect text narrationBubbleText "Messenger! Run this to the armoury."
wait 7
expect position messenger -6 0 8
expect position sergeant 6 0 3.5
wait 1.5
expect text levelReward "550"
click claimPlainButton
wait 2
)"},
    {47,
     R"(# Level 47, the sniper nest: the scope at the pistol's and the bazooka's sensitivity, reset, then the map.
expect scene 47
expect key LevelNo 47
wait 0.5
click tapToStartUi
wait 1
drag 540 900 640 900 0.5
expect angles cameras0 0 3.22 0 0.05
click bazookaButton
drag 540 900 640 900 0.5
expect angles cameras0 0 19.33 0 0.05
click resetAimButton
wait 0.6
expect angles cameras0 0 0 0 0.05
click mapButton
wait 0.2
drag 540 800 740 1000 0.5
expect shown mapMarker 733 993
click confirmButton
wait 1.5
expect text levelReward "560"
click claimPlainButton
wait 2
)"},
    {48,
     R"(# Level 48, the flight line: the pilot in the cockpit, the jet away into its circuit, the truck parked.
expect scene 48
expect key LevelNo 48
wait 0.5
click tapToStartUi
wait 3.1
expect position pilot -1 2 2
expect position fuelTruck -16 0 8 0.15
wait 9.4
expect text tutorialText "The jet is away: tap DONE"
expect position jet 70 30 12 8
click confirmButton
wait 1.5
expect text levelReward "570"
click claimPlainButton
wait 2
)"},
    {49,
     R"(# Level 49, sports day: four strides tapped, the podium, the lap of honour and the bow.
expect scene 49
expect key LevelNo 49
wait 0.5
click tapToStartUi
wait 0.5
tap 540 900
wait 0.25
tap 540 900
wait 0.25
tap 540 900
wait 0.25
tap 540 900
wait 0.3
expect position recruitRunner 0 0 6
expect position cameras0 0 3 0
wait 5.7
expect position recruitRunner 0 1 20
wait 7.1
expect position recruitRunner -6 0 8
expect position cameras0 -6 3 -2
click confirmButton
wait 1.5
expect text levelReward "580"
click claimPlainButton
wait 2
expect scene 50
expect key LevelNo 50
)"},
}};

}  // namespace

// A row's index is not its level number. Index 0 is level 5, index 4 is level 10 because 9 has no
// row, and index 5 is already level 41. A caller has to match on the number stored in the row and
// be ready to find none, as for level 9.
std::span<const SpecialLevel> CoreLevels() {
    // The array converts to a span, a pointer with a length of 14, and no row is copied. The view
    // stays valid because kLevels is a namespace-scope constant that lives as long as the program;
    // a table built inside the function would leave the caller with a dangling span. The elements
    // are const, so a caller can read the rows but not alter them.
    return kLevels;
}

// The order of the legs matters, since up to level 10 each starts from the state the one before it
// left. The coins show it: 200 at first, 300 after level 1, 410 after level 2, 2410 with the daily
// 2000, 2650 after level 3's 120 is paid twice over, and so on to 3670 after level 10. The plain
// rewards are 90 plus ten times the level, so level 10 pays 190 and level 41 pays 500. Changing a
// reward or a price shifts the later balances expected up to level 10; the legs from 41 on check
// the reward but no balance.
std::span<const TourLeg> CoreTourLegs() {
    // Legs also rely on where the last one stopped. Leg 4 runs on into level 5, visits the gun
    // store and comes back, so leg 5 opens with a tap and no scene check. Leg 45 plays level 44 as
    // a rehearsal and expects LevelNo to be 45 still on its return. Leg 10 ends on level 11 while
    // leg 41 begins on 41, so playing them in a row needs that gap bridged. The waits carry
    // meaning as well: in leg 44, 4.2 seconds without DONE loses the level, and DONE after 1
    // second wins it.
    return kTourLegs;
}

}  // namespace drillmoor
