#pragma once
// The training mini-games' demo levels (scenes/minigames_campaign.cpp places them in the campaign).

namespace drillmoor {

// "Bomb Disposal": the door card swiped down, then a two-stage bomb against its countdown: three wires cut in
// order with the cutter, the halfway clip, four digits on the keypad; the bomb carried off.
void BuildBombDisposal();
// "Keypad Lock": two lids over the keypad, then a code that is checked when complete and wiped for another
// try until it is right; the end is the scene's own.
void BuildKeypadLock();
// "Fence Breach": four cutting points of a wire fence against the countdown; the cut fence opens the yard
// beyond.
void BuildFenceBreach();
// "Push-ups": a timing bar whose zone narrows with every hit, a voice-over after the first one and the
// sergeant's talk after the second.
void BuildPushUps();
// "Rope Climb": wide zones, the first climb shown by the tutorial hand, the bell at the top.
void BuildRopeClimb();
// "CPR": the timing bar with the casualty's heart monitor, its trace, its spikes and the rate after.
void BuildCpr();
// "Obstacle Race": the player's runner tapped along a course of three legs past two obstacles against two
// rivals; the finish decides who won and ends the level.
void BuildObstacleRace();
// "Tug of War": the player's team tapped against the rivals' steady pull for five seconds.
void BuildTugOfWar();
// "Sparring": a bout against the partner, the coach's break at half health and his word at the end.
void BuildSparring();
// "Lock Pick": three rings of a lock set one after another by well-timed taps.
void BuildLockPick();

// The identity check at the gate: three visitors, the pad, the stamp, the drive-by and the onlookers.
void BuildGateCheck();
// The gate questions: the visitors' answers on the reply buttons, after the gate sergeant's briefing.
void BuildGateQuestions();
// The name typed, stamped on the helmet and the tag, and saved.
void BuildDogTags();
// The letter home: three blanks written word by word, signed with the saved name.
void BuildLetterHome();
// The written exam: a cover, four pages answered with the HUD's reply buttons, four grades.
void BuildWrittenExam();
// The radio room: three dials tapped round to their notches, the needle jittering, the voice at the end.
void BuildRadioRoom();
// The coded message: the capitals of a message found and brought together as the word, read out.
void BuildCodedMessage();
// The camp morning: the flag folded in three, then the bunker's four objects tidied under two voice lines.
void BuildCampMorning();
// The tyre run: five jumps, right and left in turn.
void BuildTyreRun();
// Pick your squad: four places, six candidates walking the drill square to them and back.
void BuildPickYourSquad();

}  // namespace drillmoor
