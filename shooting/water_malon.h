#pragma once
// A shooting-range target: a fruit that shatters, a board that flips, a robot that falls. A range target
// (`useForTraining`) reacts as the HUD's range mode says; any other always shatters.

#include <vector>

#include "core/drillmoor.h"
#include "platform/animator.h"
#include "platform/event.h"
#include "platform/particle_system.h"
#include "platform/rigidbody.h"
#include "platform/tween.h"
#include "shooting/i_on_get_shot.h"

namespace drillmoor {

class TrainingGroundObjectSpawning;

class WaterMalon : public Behaviour, public IOnGetShot {
  public:
    std::vector<Ref<Rigidbody>> waterMelon;  // the pieces it shatters into
    float explosionForce = 100;
    float explosionRadius = 10;
    Ref<ParticleSystem> effect;  // played when it shatters
    float destroyDelay = 1;      // seconds until a shattered target is destroyed
    float flipAgainDelay = 2;    // seconds a flipped board stays down (RotateObject)
    int headPoint = 10;          // points for a hit above headPosition
    int bodyPoint = 6;           // points for a hit at or below it
    Ref<Transform> headPosition;
    int currentPosition = 0;                                         // the next way point
    Ref<TrainingGroundObjectSpawning> trainingGroundObjectSpawning;  // the spawner waiting for this target
    bool useForTraining = false;
    bool died = false;
    bool isRobot = false;
    Ref<Animator> animator;  // the robot's ("Walk", "FrontDeath")
    EventList OnGetShotEvent;

    void OnFirstFrame() override;

    void OnGetShot() override;

    // Along the way points, `secondsPerLeg` each, hidden after the last.
    void MoveTowardEndPosition(const std::vector<Ref<Transform>>& wayPoints, float secondsPerLeg);
    // To one point in `seconds`, then hidden.
    void MoveTowardEndPosition(const Ref<Transform>& endPoint, float seconds);

    // Flips: down, and back up after flipAgainDelay.
    void RotateObject();
    void RotateObjectDelay();
    // Down, then hidden.
    void RotateMovingObjectObject();
    // Down, then its parent hidden (a spawned target's whole copy).
    void RotateMovingObjectObjectTraining();
    void TurnOffRobot();

  private:
    void Shatter();
    void SwitchOffCollider();
    void MoveAlong(std::vector<Ref<Transform>> wayPoints, float secondsPerLeg);
    // The flip down, for the caller to say what follows.
    Tween FlipDown();
};

}  // namespace drillmoor
