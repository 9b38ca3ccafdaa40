#pragma once
// A guard's sweep: his view object swings between two yaws for ever, pausing at each end, until the sweep is
// cancelled (he is stabbed, or he is the guard the shoot-out turns on).

#include "core/drillmoor.h"

namespace drillmoor {

class StealthWatcher : public Behaviour {
  public:
    Ref<GameObject> objectToRotate;
    float leftMax = 0;        // degrees of yaw
    float rightMax = 0;       // degrees of yaw
    float delay = 0;          // seconds at each end
    float rotationSpeed = 0;  // seconds of one sweep
    bool cancelMovement = false;

    void OnFirstFrame() override;

    void MoveVisionLeft();
    void MoveVisionRight();
    // Stops this guard's sweep, and every running tween of the scene where it stands.
    void CancelMovement();

  private:
    void SweepTo(float yaw, void (StealthWatcher::*next)(), const char* nextName);
};

}  // namespace drillmoor
