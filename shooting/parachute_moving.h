#pragma once
// A crate on a parachute: it drifts down to its end point (the canopy put away there) and bursts into its
// pieces when shot, once: its own collider goes off with the burst. The drift goes on after it.

#include <vector>

#include "core/drillmoor.h"
#include "platform/audio.h"
#include "platform/rigidbody.h"
#include "shooting/i_on_get_shot.h"

namespace drillmoor {

class ParachuteMoving : public Behaviour, public IOnGetShot {
  public:
    Ref<Transform> endTransform;
    float timeToReachEnd = 10;
    Ref<Transform> boxParent;  // the burst's centre
    std::vector<Ref<Rigidbody>> listObChildren;
    std::vector<Ref<GameObject>> objectToTurnOff;
    float explosionForce = 100;
    float explosionRadius = 10;
    Ref<AudioSource> bazookaExplosion;
    Ref<GameObject> parachuteObject;

    void OnFirstFrame() override;
    void OnGetShot() override;
};

}  // namespace drillmoor
