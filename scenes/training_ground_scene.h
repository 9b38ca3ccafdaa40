#pragma once
// "Training Ground": the weapon selection with each weapon's points, a timed drill on the level clock, the
// drill's end screens with the points leaderboard, and the exit back to the campaign level.
//
// The weapon stage and the player's gun come with later parts of the game; until then the scene's own
// TrainingGroundScene stands in for both, no more than the drill needs: a picked option makes that weapon the
// drill's gun with a cleared score, and the drill's timed target hits raise that gun's score.

#include <vector>

#include "core/delay_event.h"
#include "core/drillmoor.h"
#include "shooting/player_shooting.h"

namespace drillmoor {

class TrainingGroundScene : public Behaviour {
  public:
    std::vector<Ref<PlayerShooting>> guns;  // by drill weapon: rifle, pistol, sniper, M16
    Ref<GameObject> drill;                  // holds the level clock; on while a drill runs
    std::vector<DelayEvent> targetHits;     // the drill's hits, timed from its start

    void OnActivated() override;
    void OnDeactivated() override;

    void ShowWeaponSelection();
    // The option buttons' index: that weapon's gun is the drill's, its score cleared.
    void PickWeapon(int weapon);
    void StartDrill();
    // A target hit worth `points` to the drill's gun.
    void Hit(int points);
    void EndDrill();
    // From the leaderboard's continue or close: the drill put away, the weapon to be picked again.
    void BackToSelection();

  private:
    RoutineHandle hits_;
};

void BuildTrainingGround();

}  // namespace drillmoor
