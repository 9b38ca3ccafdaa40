/*
 * Lists the mini-game levels, numbered 55 to 74, and for each of them a script that plays it
 * through. The first table ties a level's number and names to the function that builds it; the
 * second holds the scripts under the same numbers. Nothing here links the two tables, so a new
 * level needs a row in both. Each script checks the scene number, taps to start, plays the drill
 * by timed taps or clicks, and ends by waiting for the end panel and pressing its claim button.
 * The two functions at the end hand the tables out as they stand.
 */
#include "scenes/campaign_levels.h"
#include "scenes/minigame_levels.h"

namespace drillmoor {

namespace {

// Unsized, so that each block of levels adds its rows without touching a count.
constexpr SpecialLevel kLevels[] = {
    {55, "Bomb Disposal", "BombDisposal", BuildBombDisposal},
    {56, "Keypad Lock", "KeypadLock", BuildKeypadLock},
    {57, "Fence Breach", "FenceBreach", BuildFenceBreach},
    {58, "Push-ups", "PushUps", BuildPushUps},
    {59, "Rope Climb", "RopeClimb", BuildRopeClimb},
    {60, "CPR", "Cpr", BuildCpr},
    {61, "Obstacle Race", "ObstacleRace", BuildObstacleRace},
    {62, "Tug of War", "TugOfWar", BuildTugOfWar},
    {63, "Sparring", "Sparring", BuildSparring},
    {64, "Lock Pick", "LockPick", BuildLockPick},
    {65, "Gate Check", "GateCheck", BuildGateCheck},
    {66, "Gate Questions", "GateQuestions", BuildGateQuestions},
    {67, "Dog Tags", "DogTags", BuildDogTags},
    {68, "Letter Home", "LetterHome", BuildLetterHome},
    {69, "Written Exam", "WrittenExam", BuildWrittenExam},
    {70, "Radio Room", "RadioRoom", BuildRadioRoom},
    {71, "Coded Message", "CodedMessage", BuildCodedMessage},
    {72, "Camp Morning", "CampMorning", BuildCampMorning},
    {73, "Tyre Run", "TyreRun", BuildTyreRun},
    {74, "Pick Your Squad", "PickYourSquad", BuildPickYourSquad},
};

// The mini-game levels as the tour plays them on from the levels before.
constexpr TourLeg kTourLegs[] = {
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
    {58,
     R"(# Level 58, the push-ups, lost: the marker sweeps from the whistle on and every tap comes while it lies left of
# any zone, seven misses end the drill the way three hits would.
expect scene 58
wait 0.5
click tapToStartUi
wait 1.2
expect text tutorialText "Tap in the green zone"
wait 0.55
tap 540 800
wait 3.507
tap 540 800
wait 3.507
tap 540 800
wait 3.507
tap 540 800
wait 3.507
tap 540 800
wait 3.507
tap 540 800
wait 3.507
tap 540 800
wait 0.2
expect text pushUpcountText "0/3"
expect hidden rollerParent
wait 1.4
expect shown endPanel
click claimPlainButton
wait 2
)"},
    {59,
     R"(# Level 59, the rope climb: the tutorial hand holds the marker in the zone for the first climb, then seven taps
# left of any zone lose the drill, without the bell.
expect scene 59
wait 0.5
click tapToStartUi
wait 3.2
expect shown tutorialHand
tap 540 800
wait 0.2
expect hidden tutorialHand
expect text pushUpcountText "1/3"
wait 3.307
tap 540 800
wait 3.507
tap 540 800
wait 3.507
tap 540 800
wait 3.507
tap 540 800
wait 3.507
tap 540 800
wait 3.507
tap 540 800
wait 3.507
tap 540 800
wait 0.2
expect text pushUpcountText "1/3"
expect hidden rollerParent
wait 1.4
expect shown endPanel
click claimPlainButton
wait 2
)"},
    {60,
     R"(# Level 60, the CPR drill, lost by seven presses off the beat; the heart monitor then shows the resting rate.
expect scene 60
wait 0.5
click tapToStartUi
wait 1.75
tap 540 800
wait 3.507
tap 540 800
wait 3.507
tap 540 800
wait 3.507
tap 540 800
wait 3.507
tap 540 800
wait 3.507
tap 540 800
wait 3.507
tap 540 800
wait 0.2
expect hidden rollerParent
expect shown HeartRateObject
wait 1.4
expect shown endPanel
click claimPlainButton
wait 2
)"},
    {61,
     R"(# Level 61, the obstacle race, won: quick taps lengthen the runner's stride past the hurdle and the net, he is
# first across the line and jumps onto the podium.
expect scene 61
wait 0.5
click tapToStartUi
wait 1.2
expect text tutorialText "Tap fast to run!"
tap 540 800
wait 0.12
tap 540 800
wait 0.12
tap 540 800
wait 0.12
tap 540 800
wait 0.12
tap 540 800
wait 0.12
expect text tutorialText "Over the hurdle!"
tap 540 800
wait 0.12
tap 540 800
wait 0.12
tap 540 800
wait 0.12
tap 540 800
wait 0.12
tap 540 800
wait 0.12
tap 540 800
wait 0.12
tap 540 800
wait 0.12
wait 0.5
expect text tutorialText "First across the line!"
expect position playerRunner 0 0.5 17
wait 2
expect shown endPanel
click claimPlainButton
wait 2
)"},
    {62,
     R"(# Level 62, the tug of war, lost: without a tap the rivals drag the rope their way for the five seconds.
expect scene 62
wait 0.5
click tapToStartUi
wait 1.2
expect text tutorialText "Tap fast to pull!"
wait 5.5
expect text tutorialText "Pulled over!"
wait 1.5
expect shown endPanel
click claimPlainButton
wait 2
)"},
    {63,
     R"(# Level 63, the sparring bout, won: punches faster than the partner's counter, the coach's break at half
# health, the input back after it, and the knock-out punch bringing his last word and the end panel.
expect scene 63
wait 0.5
click tapToStartUi
wait 1.2
expect text tutorialText "Tap to punch"
tap 540 800
wait 0.4
tap 540 800
wait 0.4
tap 540 800
wait 0.4
tap 540 800
wait 0.4
tap 540 800
wait 0.4
tap 540 800
wait 0.4
expect text breakTalkLine "Keep your guard up!"
wait 2.5
expect text tutorialText "Finish him!"
tap 540 800
wait 0.4
tap 540 800
wait 0.4
tap 540 800
wait 0.4
tap 540 800
wait 0.4
expect text goodFightTalkLine "Good fight, recruit."
wait 4
expect shown endPanel
click claimPlainButton
wait 2
)"},
    {64,
     R"(# Level 64, the lock pick: each of the three rings tapped when its mark points down, half a turn on.
expect scene 64
wait 0.5
click tapToStartUi
wait 0.6
expect text tutorialText "Tap when the mark points down"
expect position lockRing0/mark -0.3 1.1 0 0.05
wait 3.5
tap 540 800
wait 0.3
expect position lockRing0/mark -0.3 1.1 0 0.001
wait 3.55
tap 540 800
wait 0.3
wait 3.55
tap 540 800
wait 0.3
expect text tutorialText "Lock open!"
wait 1.5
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
    {66,
     R"(# Level 66, the gate questions: the sergeant's briefing, then three visitors answered on the reply buttons.
expect scene 66
wait 0.5
click tapToStartUi
wait 8
expect text chatButton1 "Papers in order"
click narrativeButton1
wait 5.5
click narrativeButton1
wait 5.5
click narrativeButton2
wait 2.5
expect shown endPanel
click claimPlainButton
wait 2
)"},
    {67,
     R"(# Level 67, the dog tags: the name typed is printed with one capital, stamped on the helmet and saved.
expect scene 67
wait 0.5
click tapToStartUi
wait 0.7
type "o'BRIEN"
expect text selectedText "O'brien"
wait 0.6
click confirmButton
wait 0.3
expect key SelectedName "O'brien"
wait 4
expect shown endPanel
click claimPlainButton
wait 2
)"},
    {68,
     R"(# Level 68, the letter home: three blanks, a word picked for each and written by the pen; signed with the name.
expect scene 68
expect text senderNameBox "O'brien"
wait 0.5
click tapToStartUi
wait 0.5
click blank0/buttonPanelTransform/secondButton
wait 4
click blank1/buttonPanelTransform/firstButton
wait 4
click blank2/buttonPanelTransform/secondButton
wait 4
expect text blank2/selectedWordText "never"
wait 1
expect shown endPanel
click claimPlainButton
wait 2
)"},
    {69,
     R"(# Level 69, the written exam: the cover turns, four pages are answered with the reply buttons, the grade shows.
expect scene 69
wait 0.5
click tapToStartUi
wait 1
click narrativeButton1
wait 1
click narrativeButton2
wait 1
click narrativeButton1
wait 1
click narrativeButton2
wait 3.2
expect shown endPanel
click claimPlainButton
wait 2
)"},
    {70,
     R"(# Level 70, the radio room: dial 1 to its third notch, dial 3 to its second, dial 2 to its seventh.
expect scene 70
wait 0.5
click tapToStartUi
wait 0.3
tap 291 960
tap 291 960
tap 291 960
tap 789 960
tap 789 960
tap 540 960
tap 540 960
tap 540 960
tap 540 960
tap 540 960
tap 540 960
tap 540 960
wait 4.5
expect shown endPanel
click claimPlainButton
wait 2
)"},
    {71,
     R"(# Level 71, the coded message: the four capitals of the message found, the word brought up and read out.
expect scene 71
wait 0.5
click tapToStartUi
wait 0.3
tap 374 1126
tap 540 1126
tap 706 1126
tap 872 1126
wait 4.5
expect position endText 0 0.9 0
expect shown endPanel
click claimPlainButton
wait 2
)"},
    {72,
     R"(# Level 72, the camp morning: the flag folded in three, then the bunker's four objects tidied.
expect scene 72
wait 0.5
click tapToStartUi
wait 0.3
tap 540 960
wait 0.6
tap 540 960
wait 0.6
tap 540 960
wait 0.6
tap 190 960
tap 423 960
tap 657 960
tap 890 960
wait 4.5
expect shown endPanel
click claimPlainButton
wait 2
)"},
    {73,
     R"(# Level 73, the tyre run: five jumps.
expect scene 73
wait 0.5
click tapToStartUi
wait 0.3
tap 540 960
wait 0.4
tap 540 960
wait 0.4
tap 540 960
wait 0.4
tap 540 960
wait 0.4
tap 540 960
wait 1.2
expect shown endPanel
click claimPlainButton
wait 2
)"},
    {74,
     R"(# Level 74, pick your squad: four candidates walk to their places and the squad is confirmed.
expect scene 74
wait 0.5
click tapToStartUi
wait 0.3
tap 80 1356
tap 264 1356
tap 448 1356
tap 632 1356
wait 4.3
click confirmButton
wait 2.2
expect shown endPanel
click claimPlainButton
wait 2
)"},
};

}  // namespace

// The span takes its length from the array, so a row added to kLevels is handed out without a
// change here. The array lives as long as the program, so the caller may keep the span. Builders
// are stored as function pointers and none is called here: the row for 56 pairs "Keypad Lock" and
// "KeypadLock" with BuildKeypadLock, which runs only when someone calls it through the row.
// Numbers are written out by hand and rise by one from row to row, so a level put in the middle
// means renumbering the rows after it and their scripts.
std::span<const SpecialLevel> MinigamesLevels() {
    return kLevels;
}

// The legs are meant to run in this order, as one can rely on what an earlier one saved: level 67
// types "o'BRIEN" and checks that "O'brien" is stored, and level 68 expects that name as the
// letter's sender. Taps are fixed screen positions and waits are fixed times, so moving a button
// or changing a speed in a level means changing its script too. Level 58, for instance, taps every
// 3.507 seconds to meet the marker left of the zone each time, and level 57 reads 25.90 twice, a
// second apart, to prove that the countdown stopped.
std::span<const TourLeg> MinigamesTourLegs() {
    return kTourLegs;
}

}  // namespace drillmoor
