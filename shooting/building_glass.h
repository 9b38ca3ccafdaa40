#pragma once
// A window pane on the breakable layer: the aiming ray breaks it into its shards, which fall away.

#include <vector>

#include "core/drillmoor.h"
#include "platform/audio.h"
#include "platform/event.h"
#include "platform/rigidbody.h"
#include "shooting/i_interactable.h"

namespace drillmoor {

class BuildingGlass : public Behaviour, public IInteractable {
  public:
    Ref<GameObject> windowMesh;                    // the whole pane, hidden when broken
    std::vector<Ref<Rigidbody>> windowGlassParts;  // the shards, hidden until broken
    float explosionForce = 0;                      // push given to each shard
    Ref<AudioSource> glassBreaking;
    EventList OnInteractionEvents;  // fired after breaking

    // Breaks the pane: the shards show and are pushed against the pane's right axis.
    void OnInteract() override;
};

}  // namespace drillmoor
