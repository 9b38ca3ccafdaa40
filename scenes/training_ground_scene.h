#pragma once
// "Training Ground": the weapon selection with each weapon's points and the range's target mode, a timed
// drill on the level clock in which the picked gun shoots at the spawned range targets for their head and
// body points, the drill's end screens with the points leaderboard, and the exit back to the campaign level.
//
// The weapon stage comes with a later part of the game; until then the scene's own TrainingGroundScene stands
// in for it, no more than the drill needs: a picked option makes that weapon the drill's gun with a cleared
// score, and the drill brings that gun and the target spawner out until the clock runs down.

#include <vector>

#include "core/camera_movement.h"
#include "core/drillmoor.h"
#include "shooting/player_shooting.h"
#include "shooting/training_ground_object_spawning.h"

namespace drillmoor {

class TrainingGroundScene : public Behaviour {
  public:
    std::vector<Ref<PlayerShooting>>
        guns;               // by drill weapon: rifle, pistol, sniper, M16; out only in a drill
    Ref<GameObject> drill;  // holds the level clock; on while a drill runs
    Ref<TrainingGroundObjectSpawning> targets;  // switches the range's spawners on and off
    Ref<CameraMovement> aim;                    // the drag that turns the drill's gun
    Ref<GameObject> targetModes;                // the range-mode buttons beside the weapon selection

    void OnActivated() override;
    void OnDeactivated() override;

    void ShowWeaponSelection();
    // The option buttons' index: that weapon's gun is the drill's, its score cleared.
    void PickWeapon(int weapon);
    void StartDrill();
    // The clock ran down: the gun and the targets are put away.
    void EndDrill();
    // From the leaderboard's continue or close: the drill put away, the weapon to be picked again.
    void BackToSelection();
};

void BuildTrainingGround();

}  // namespace drillmoor
