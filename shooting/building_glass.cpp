/*
 * Breaks a pane by swapping it for loose shards: the whole pane loses its collider and is hidden,
 * each shard is activated and pushed, and the listeners are told last.
 */
#include "shooting/building_glass.h"

#include "core/scene_objects.h"
#include "platform/collider.h"
#include "platform/rigidbody.h"

namespace drillmoor {

void BuildingGlass::OnInteract() {
    if (auto* pane = Owner().Get<Collider>()) pane->SetEnabled(false);
    if (glassBreaking) glassBreaking->PlayOnce(glassBreaking->clip);
    Show(windowMesh, false);
    const Vector3 push = -(GetTransform().Right() * explosionForce);
    for (const Ref<Rigidbody>& shard : windowGlassParts) {
        if (!shard) continue;
        shard->Owner().SetActive(true);
        if (auto* edge = shard->Owner().Get<Collider>()) edge->SetEnabled(true);
        // Must come before AddForce, because a kinematic body ignores the impulse.
        shard->isKinematic = false;
        shard->useGravity = true;
        shard->AddForce(push, ForceKind::Impulse);
    }
    OnInteractionEvents.Fire();
}

}  // namespace drillmoor
