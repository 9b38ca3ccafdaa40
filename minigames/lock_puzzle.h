#pragma once
// A lock picked part by part: the current part spins, and a tap while its marked side points down sets it
// back in its resting pose and starts the next; any other tap shakes the lock and the part spins on.

#include <vector>

#include "core/drillmoor.h"
#include "platform/event.h"

namespace drillmoor {

class LockPuzzle : public Behaviour {
  public:
    Ref<GameObject> lockBody;
    std::vector<Ref<GameObject>> lockParts;  // in the order they are set
    float speed = 50;                        // degrees a second about the part's own up axis
    float unlockRange = 0.8f;                // a good tap: forward · down above this
    float shakeDuration = 1;
    float shakeStrength = 1;
    std::vector<Quaternion> startingRotation;
    int lockPartIndex = 0;
    EventList StartEvents;
    EventList EndEvents;

    void OnActivated() override;
    void OnFirstFrame() override;
    void OnDeactivated() override;

    void Tap(Vector2 position);
    // Spins `part` from where it stands; a spin still running stops first.
    void StartRotatingLock(GameObject& part);
    void StopRotatingLock();

    bool IsSpinning() const { return spinning_; }

  private:
    bool CheckIsUnlock() const;
    void OnSuccess();
    void OnFailure();
    GameObject* CurrentPart() const;
    Routine Spin(Ref<GameObject> part);

    RoutineHandle rotateLockPart;
    bool spinning_ = false;
};

}  // namespace drillmoor
