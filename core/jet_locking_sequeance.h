#pragma once
// The jet take-off: the pilot runs to the jet and climbs its ladder, and the jet's speed along its path ramps
// up from 0 to its top speed.

#include "core/drillmoor.h"
#include "platform/animator.h"
#include "platform/bezier_path.h"

namespace drillmoor {

class CustomPathFollower;

class JetLockingSequeance : public Behaviour {
  public:
    Ref<GameObject> playerCharacter;
    Ref<Animator> playerAnim;
    float runningTime = 1;
    float climbingTime = 1;
    Ref<GameObject> jetPosition;
    Ref<GameObject> ClimbPosition;
    // The jet follows a CustomPathFollower by path time, else the stock follower by distance.
    bool hasCustomPathFollower = false;
    Ref<CustomPathFollower> customPathFollower;
    Ref<PathFollower> jetPathFollower;
    float jetMaxSpeed = 0;
    float speedIncrement = 0.5f;
    // Where the ramp stands, 0 to 1; past 1 the speed stays where the ramp left it.
    float takeOffTime = 0;
    bool startSpeeding = false;

    void OnFrame() override;

    void MovePlayer();
    void StartSpeedingJet();

  private:
    // The follower that has the jet's speed; false (logged) when the chosen one is missing.
    bool HasFollower() const;
    void SetJetSpeed(float speed);
};

}  // namespace drillmoor
