#pragma once
// A spawner of range targets: copies of its target (now and then an innocent figure) that walk a path, move
// to an end point, or in stand-still mode wait one at a time until shot. Deactivating it removes all it made.

#include <vector>

#include "core/drillmoor.h"
#include "platform/scenes.h"

namespace drillmoor {

class WaterMalon;

class TrainingGroundObjectSpawning : public Behaviour {
  public:
    bool dontMove = false;                   // stand-still mode: one target at a time
    bool isTournamentLevelSpawning = false;  // a tournament's spawner places and moves whatever it makes
    Ref<Transform> parentObject;             // holds every spawned copy; shown while the spawner is active
    bool instantiateNormalObject = false;    // innocents may come (set after delayInInocentGuySpawning)
    Template objectToInstantiate;
    Template normalGuyToInstantiate;
    float delayInStartSpawningMin = 0;
    float delayInStartSpawningMax = 0;
    float delayInSpawningMin = 2;
    float delayInSpawningMax = 4;
    float delayInInocentGuySpawning = 0;
    int randomInt = 0;  // the last draw
    Ref<Transform> endPointPosition;
    std::vector<Ref<Transform>> movePositions;  // the path in shatter mode
    float timeToReachEnd = 0;                   // seconds per move (per leg on the path)
    bool spawnObject = true;                    // stand-still mode may spawn the next target
    float delayAfterSpeedIncrease = 0;
    float decreaseSpeed = 0;  // timeToReachEnd after the speed-up
    std::vector<Ref<TrainingGroundObjectSpawning>> trainingGroundObjects;
    std::vector<Ref<GameObject>> spawnedObjects;

    void OnActivated() override;
    void OnDeactivated() override;

    void InstantiateObject();
    void InstantiateObjectDelay();
    // Switches every spawner of trainingGroundObjects on or off (bound in the scene).
    void TrainingGroundEnable(bool enable);
    void TurnOffSpawnObject();

  private:
    void SwitchOnInnocents();
    void SpeedUp();
    // Places a new copy and sets its target going as the mode says.
    void SetGoing(GameObject& copy);
    // An innocent in stand-still mode turns itself away unless shot first.
    Routine FlipAwayUnlessShot(Ref<WaterMalon> innocent);
};

}  // namespace drillmoor
