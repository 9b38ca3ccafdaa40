/*
 * Moves the crate with a tween begun on the first frame and, on a shot, hands its listed pieces
 * over to physics; the two paths share no flag, the crate's own collider being the only record
 * that it has burst.
 */
#include "shooting/parachute_moving.h"

#include "platform/collider.h"
#include "platform/log.h"
#include "platform/tween.h"
namespace drillmoor {

void ParachuteMoving::OnFirstFrame() {
    if (!endTransform) {
        Log::Error("ParachuteMoving: " + Owner().name + " has no end point to drift to");
        return;
    }
    Tween::Move(GetTransform(), endTransform->Position(), timeToReachEnd).LinkTo(*this).OnComplete([this] {
        if (parachuteObject) parachuteObject->SetActive(false);
    });
}

void ParachuteMoving::OnGetShot() {
    auto* own = Owner().Get<Collider>();
    // The burst comes once: it takes the crate's collider with it.
    if (own && !own->IsEnabled()) return;
    // Without a boxParent the crate's own position serves as the centre.
    const Vector3 centre = boxParent ? boxParent->Position() : GetTransform().Position();
    for (const Ref<Rigidbody>& piece : listObChildren) {
        if (!piece) continue;
        // A piece without a collider is still pushed and still falls.
        if (auto* shape = piece->Owner().Get<Collider>()) shape->SetEnabled(true);
        piece->AddExplosionForce(explosionForce, centre, explosionRadius);
        piece->useGravity = true;
    }
    for (const Ref<GameObject>& part : objectToTurnOff)
        if (part) part->SetActive(false);
    if (bazookaExplosion) bazookaExplosion->Play();
    if (own) own->SetEnabled(false);
}

}  // namespace drillmoor
