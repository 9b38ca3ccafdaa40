/*
 * Each OnBurning call feeds the fire one step through OnDamage, then starts the burning look;
 * while set, isBurnig and isDied keep that look and the death from repeating.
 */
#include "shooting/flamable.h"
#include "platform/collider.h"
#include "platform/tween.h"

namespace drillmoor {

namespace {
constexpr float kPanicTurnSeconds = 0.5f;
constexpr float kCharSeconds = 5;
}  // namespace

void Flamable::OnFirstFrame() {
    if (isBurnig || !npcAnimator) return;
    npcAnimator->SetBool("Panic", true);
    if (rotationTransform)
        Tween::RotateTo(GetTransform(), rotationTransform->GetTransform().Rotation(), kPanicTurnSeconds);
}

void Flamable::OnBurning() {
    OnDamage();
    // Tested after OnDamage, which may have killed it just now: with maxEmission 1 the first
    // contact plays "BurningDead" and returns here before "Burning".
    if (isBurnig || isDied) return;
    if (npcAnimator) npcAnimator->Play("Burning");
    for (const Ref<Renderer>& body : rendererMesh)
        if (body) Tween::MaterialColour(*body, burnedColor, kCharSeconds).SetEase(Ease::Linear);
    isBurnig = true;
}

void Flamable::OnDamage() {
    if (currentEmission < maxEmission) ++currentEmission;
    if (fireParticle) fireParticle->emissionRate = currentEmission;
    if (isDied || currentEmission < maxEmission) return;
    if (npcAnimator) npcAnimator->Play("BurningDead");
    if (auto* shape = Owner().Get<Collider>()) shape->SetEnabled(false);
    isDied = true;
}

}  // namespace drillmoor
