#pragma once
// Something the flamethrower burns: its fire grows with every flame contact; it panics, burns, darkens and
// dies once the fire is at its height.

#include <vector>

#include "core/drillmoor.h"
#include "platform/animator.h"
#include "platform/particle_system.h"
#include "platform/renderer.h"
#include "shooting/i_flamable.h"

namespace drillmoor {

class Flamable : public Behaviour, public IFlamable {
  public:
    bool isBurnig = false;
    Ref<ParticleSystem> fireParticle;  // its emission rate follows the fire
    float maxEmission = 0;             // the fire at which it dies
    float currentEmission = 0;         // + 1 a flame contact
    bool isDied = false;
    Ref<Animator> npcAnimator;
    Color burnedColor = Color::Black();
    std::vector<Ref<Renderer>> rendererMesh;
    Ref<GameObject> rotationTransform;  // the pose it turns to when it panics

    void OnFirstFrame() override;

    bool IsBurning() const override { return isBurnig; }
    void IsBurning(bool burning) override { isBurnig = burning; }
    void OnBurning() override;
    void OnStopBurning() override {}
    void OnDamage();
};

}  // namespace drillmoor
