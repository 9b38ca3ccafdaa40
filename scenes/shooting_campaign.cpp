/*
 * Holds the table of the shooting levels, numbers 22 to 28 and 31 to 38, and a scripted
 * play-through for each of them. Both tables are compile-time constants private to this file and
 * leave it only as read-only spans, through the two functions at the end. The level number ties a
 * row of one table to its leg in the other, so a level added, removed or renumbered has to be
 * changed in both. Each script begins by expecting its own scene and ends by claiming the reward
 * and waiting, which is how one leg leads on to the next.
 */
#include "scenes/campaign_levels.h"
#include "scenes/enemy_levels.h"
#include "scenes/shooting_levels.h"
#include "scenes/stealth_levels.h"
#include "scenes/strike_levels.h"

namespace drillmoor {

namespace {

// A row holds the level number, the title, the title again without spaces, and the function that
// builds the level. Only the function's address is stored, so nothing is built by having the
// table. Titles are also checked by the tour: leg 22 expects dayText to read "Glass Range 22" and
// leg 31 expects "Convoy 31", so renaming either level means changing its script too. The numbers
// rise but are not continuous, as 28 is followed by 31. A new row needs a build function declared
// in one of the included headers.
constexpr SpecialLevel kLevels[] = {
    {22, "Glass Range", "GlassRange", BuildGlassRange},
    {23, "Rifle Lane", "RifleLane", BuildRifleLane},
    {24, "Sniper Nest", "SniperNest", BuildSniperNest},
    {25, "Rocket Range", "RocketRange", BuildRocketRange},
    {26, "Ambush", "Ambush", BuildAmbush},
    {27, "Shield Wall", "ShieldWall", BuildShieldWall},
    {28, "Convoy Drop", "ConvoyDrop", BuildConvoyDrop},
    {31, "Convoy", "Convoy", BuildConvoy},
    {32, "Gunship", "Gunship", BuildGunship},
    {33, "Target Range", "TargetRange", BuildTargetRange},
    {34, "Grenade Yard", "GrenadeYard", BuildGrenadeYard},
    {35, "Air Strike", "AirStrike", BuildAirStrike},
    {36, "Weapon Choice", "WeaponChoice", BuildWeaponChoice},
    {37, "Cover Fight", "CoverFight", BuildCoverFight},
    {38, "Night Patrol", "NightPatrol", BuildNightPatrol},
};

// The shooting levels as the tour plays them on from the levels before.
constexpr TourLeg kTourLegs[] = {
    {22,
     R"(# Level 22, the glass range: a pistol fired by taps through a window pane at three range targets in a line.
# The first shot breaks the glass and takes the first target; each bullet spent turns its icon off.
expect scene 22
expect text dayText "Glass Range 22"
wait 0.5
click tapToStartUi
wait 1
expect text tutorialText "Tap to fire through the glass"
tap 540 960
wait 0.6
expect text tutorialText "Glass down! Now the targets"
expect hidden bulletFull0
expect shown bulletFull1
tap 540 960
wait 0.6
tap 540 960
wait 2.5
expect shown endPanel
expect text levelReward "310"
click claimPlainButton
wait 2
)"},
    {23,
     R"(# Level 23, the rifle lane: an M16 held down on the centre board, scored twice a hit. The magazine of 30
# reloads, and at the fifteenth shot the lights go out until night vision goes on.
expect scene 23
expect key LevelNo 23
wait 0.5
click tapToStartUi
wait 1
expect text bulletCount "30"
press 540 960
wait 2
release 540 960
expect text tutorialText "Lights out! Tap NV for night vision"
expect text scoreText "Score : 540"
click nightVisionButton
expect shown nightVisionObject
press 540 960
wait 1.45
expect text bulletCount "0"
expect shown reloadPanel
wait 2.8
release 540 960
expect text scoreText "Score : 1200"
wait 0.65
expect text tutorialText "Lane clear!"
wait 2.5
expect shown endPanel
click claimPlainButton
wait 2
)"},
    {24,
     R"(# Level 24, the sniper nest: the instructor's two slow-motion kills, then the scope, two targets and the
# bullet camera riding the last shot.
expect scene 24
wait 0.5
click tapToStartUi
wait 9.2
expect text tutorialText "Scope in, then fire"
click zoomButton
wait 0.3
tap 540 960
wait 4
tap 540 960
wait 0.2
expect hidden zoomButton
wait 5
expect shown endPanel
click claimPlainButton
wait 2
)"},
    {25,
     R"(# Level 25, the rocket range: the grenade drill, the launcher locked on two robots, the bazooka at the props.
expect scene 25
wait 0.5
click tapToStartUi
wait 2.5
expect text tutorialText "Hold the crosshair on a robot to lock on"
press 540 960
wait 5
release 540 960
wait 5
expect text tutorialText "Bazooka up: blast the props"
tap 540 960
wait 1.8
tap 540 960
wait 1.8
tap 540 960
wait 0.3
drag 300 960 1080 960 0.3
wait 1.3
tap 540 960
wait 4
expect shown endPanel
click claimPlainButton
wait 2
expect scene 26
expect key LevelNo 26
)"},
    {26,
     R"(# Level 26, the ambush: a two-shot soldier ahead, a patrol and a soldier peeking over a wall to the left, a
# runner and a side-peeker to the right, all but the last firing bursts back. Drags across the screen stop the
# aim on the lines of fire at its limits.
expect scene 26
wait 0.5
click tapToStartUi
wait 0.2
expect shown bloodSplash
wait 0.8
expect text enemyText "5"
tap 540 960
wait 0.5
expect text enemyText "5"
tap 540 960
wait 0.5
drag 1080 960 0 960 0.5
wait 0.5
tap 540 960
wait 0.5
tap 540 960
wait 0.5
expect text enemyText "2"
drag 540 400 540 1400 0.3
drag 0 960 1080 960 0.5
drag 0 960 1080 960 0.5
wait 0.5
tap 540 960
wait 0.5
drag 540 1400 540 400 0.3
wait 0.5
tap 540 960
wait 2.5
expect shown endPanel
click claimPlainButton
wait 2
expect scene 27
expect key LevelNo 27
)"},
    {27,
     R"(# Level 27, the shield wall: the shield soldier shot on his way to the sandbags, the watch on the left shot
# once the alert has turned them to fire, the grenadier after his slow-motion grenade, the rocket soldier.
expect scene 27
wait 0.5
click tapToStartUi
wait 0.5
tap 540 960
wait 0.5
expect text enemyText "4"
wait 0.6
expect shown bloodSplash
drag 1080 960 0 960 0.5
wait 5.5
tap 540 960
wait 0.5
tap 540 960
wait 0.5
drag 0 960 1080 960 0.5
drag 0 960 1080 960 0.5
wait 1
tap 540 960
wait 0.5
tap 540 960
wait 2.5
expect shown endPanel
click claimPlainButton
wait 2
expect scene 28
expect key LevelNo 28
)"},
    {28,
     R"(# Level 28, the convoy drop: the riders the helicopter set on the truck, the paratrooper in his glide and the
# crate behind him (the flankers out of view marked at the edge meanwhile), then the spawned soldiers down the
# left and right lines, each raising the targets left.
expect scene 28
wait 0.5
click tapToStartUi
wait 0.5
expect text enemyText "3"
wait 4.5
tap 540 960
wait 0.4
tap 540 960
wait 0.7
expect shown flankMarker 1030 960
tap 540 960
wait 0.5
tap 540 960
wait 1.8
expect text enemyText "2"
drag 1080 960 0 960 0.5
wait 0.3
tap 540 960
drag 0 960 1080 960 0.5
drag 0 960 1080 960 0.5
wait 0.3
tap 540 960
wait 0.5
tap 540 960
expect text enemyText "1"
drag 1080 960 0 960 0.5
drag 1080 960 0 960 0.5
wait 0.3
tap 540 960
wait 2.5
expect shown endPanel
click claimPlainButton
wait 2
expect scene 29
expect key LevelNo 29
)"},
    {31,
     R"(# Level 31, the convoy: an M16 held down the column of a barrel, a van, a rusted car, a jeep and a tank.
expect scene 31
expect text dayText "Convoy 31"
click tapToStartUi
wait 2.5
expect text tutorialText "Hold fire down the column"
expect position jeep 0 1.6 22
press 540 960
wait 0.45
expect text tutorialText "The van opens: a soldier inside!"
wait 0.7
expect position vanSoldier 1.5 0 10
expect shown tankHealthBar
wait 1.2
release 540 960
expect hidden tankHealthBar
wait 2.5
expect shown endPanel
click claimPlainButton
wait 2
)"},
    {32,
     R"(# Level 32, the gunship: it comes round the hill into the crosshair; one rifle shot breaks it up.
expect scene 32
click tapToStartUi
wait 0.5
expect text tutorialText "Gunship inbound: shoot it down"
expect position gunship 25 8 30
wait 3.7
expect position gunship 0 8 30
tap 540 960
wait 0.5
expect text tutorialText "Gunship down!"
expect hidden bulletFull0
expect shown bulletFull1
wait 2
expect shown endPanel
click claimPlainButton
wait 2
)"},
    {33,
     R"(# Level 33, the target range: the lane on the clock, two buoys' penalties, then the flamethrower.
expect scene 33
click tapToStartUi
wait 0.5
expect text tutorialText "Clear the lane before the clock runs out"
tap 540 960
wait 0.5
tap 540 960
wait 0.5
tap 540 960
wait 0.5
tap 540 960
wait 0.5
tap 540 960
wait 0.7
expect text penaltyText "+2 Sec"
wait 2.5
expect text tutorialText "Flamethrower: burn the straw dummies"
press 540 960
wait 4
release 540 960
wait 3
expect shown endPanel
click claimPlainButton
wait 2
)"},
    {34,
     R"(# Level 34, the grenade yard: the arc and the marker, three grenades with the reload between them.
expect scene 34
click tapToStartUi
wait 0.5
expect shown grenadeTutorial
press 540 960
wait 0.5
expect position landingMarker 0 0.05 10.4 0.05
release 540 960
expect hidden grenadeTutorial
wait 0.4
expect hidden nadeImage0
expect shown nadeImage1
expect text relodeText "1.8"
wait 2
expect hidden relodeText
# The second and the third: the soldiers down there are already dead and the truck already broken.
press 540 960
wait 0.5
release 540 960
wait 0.4
expect hidden nadeImage1
wait 2.1
press 540 960
wait 0.5
release 540 960
wait 0.4
expect hidden nadeImage2
expect text tutorialText "Out of grenades"
wait 5.2
expect shown endPanel
click claimPlainButton
wait 2
)"},
    {35,
     R"(# Level 35, the air strike: the briefing, the map, three bombs and the flight on to 1300.
expect scene 35
click tapToStartUi
wait 0.5
expect shown strikeBriefing
wait 3.5
expect text tutorialText "TAP TO DROP"
expect shown tutorialHand
tap 540 960
wait 0.2
expect hidden tutorialHand
tap 500 1000
wait 0.3
tap 580 900
wait 0.3
tap 540 1100
wait 5
expect hidden endPanel
wait 3.5
expect shown endPanel
click claimPlainButton
wait 2
)"},
    {36,
     R"(# Level 36, the weapon choice: the pistol, the heavy armour for a video (watched), the M16 and the fight.
expect scene 36
video watched
click tapToStartUi
wait 0.5
expect text tutorialText "Pick your kit"
expect hidden weaponPanelRvImageOption2
click choiceOption1
wait 0.3
expect position pistolOnBelt 0.3 1 0.3
click weponSelectionNextButton
wait 0.7
expect shown weaponPanelRvImageOption2
click choiceOption2
wait 0.3
expect hidden weponSelectionNextButton
wait 0.5
click choiceOption2
wait 0.3
click weponSelectionNextButton
wait 0.7
expect text tutorialText "Stop the jeep!"
press 540 960
wait 1.5
release 540 960
wait 2.5
expect shown endPanel
click claimPlainButton
wait 2
)"},
    {37,
     R"(# Level 37, the cover fight: held presses lean the recruit out of each of three covers, and the releases
# fire at the soldier peeking ahead; each fall sends him running to the next cover, whose side is saved.
expect scene 37
wait 0.5
click tapToStartUi
wait 1
expect text tutorialText "Hold to peek out, release to fire"
press 540 960
wait 0.6
release 540 960
wait 3.5
expect position coverSoldier 6 0.1 0 0.1
expect key PlayerIsTakingLeftCover 1
press 540 960
wait 0.6
release 540 960
wait 3.5
expect key PlayerIsTakingLeftCover 0
press 540 960
wait 0.6
release 540 960
wait 3
expect shown endPanel
click claimPlainButton
wait 2
expect scene 38
)"},
    {38,
     R"(# Level 38, the night patrol: the recruit walks while the finger is down, past each guard while he looks away,
# and stabs him on reaching him.
expect scene 38
click tapToStartUi
wait 1
expect text tutorialText "HOLD TO MOVE"
# Up to the edge of the first guard's sight, then down while he looks this way.
press 540 960
wait 1.3
release 540 960
wait 3.6
press 540 960
wait 2.8
# Past the first guard's point, he is stabbed; the recruit walks on while the second guard looks away.
expect position stealthSoldier 0 0 12.3 0.1
wait 3
release 540 960
expect position stealthSoldier 0 0 21.3 0.2
wait 2.5
expect shown endPanel
click claimPlainButton
wait 2
expect scene 39
)"},
};

}  // namespace

// The span points straight at kLevels without copying it. The array has static storage, so a
// caller may keep the span for the whole run, and its length follows from the array, so a new row
// needs no count changed. Find a level by its number and not by its distance from 22: index 6 is
// level 28, but index 7 is level 31, because 29 and 30 are not in this table.
std::span<const SpecialLevel> ShootingLevels() {
    return kLevels;
}

// Legs come in level order, and the order matters: leg 26 ends by expecting scene 27, where leg 27
// begins. Leg 28 ends at scene 29 while the next leg here starts at 31, so levels 29 and 30 have
// to be played in between. The scripts also rely on the levels' timing. Leg 27 shoots the shield
// soldier half a second after the start click, well inside his 9 second walk, and then expects 4
// of the 5 soldiers left. It fires at the watch about 7.6 seconds after the click, long after
// their alert at one second.
std::span<const TourLeg> ShootingTourLegs() {
    return kTourLegs;
}

}  // namespace drillmoor
