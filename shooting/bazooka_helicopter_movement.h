#pragma once
// The attack helicopter: it flies in and fires bazooka shells at random points on the ground until the
// level-end panel shows, and breaks apart with its crew at the first hit.

#include <vector>

#include "core/drillmoor.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/particle_system.h"
#include "platform/renderer.h"
#include "platform/rigidbody.h"
#include "platform/scenes.h"
#include "shooting/i_on_get_shot.h"

namespace drillmoor {

class BazookaHelicopterMovement : public Behaviour, public IOnGetShot {
  public:
    bool havePlaneAnimator = true;
    Ref<Animator> planeAnimator;  // its object is the centre of the break-up
    Ref<ParticleSystem> smokeHelicopter;
    std::vector<Ref<Rigidbody>> listObChildren;  // the pieces
    std::vector<Ref<GameObject>> objectToTurnOff;
    float explosionForce = 100;
    float explosionRadius = 10;
    Ref<GameObject> endPosition;
    float timeToReachEndPoint = 0;
    Ref<AudioSource> bazookaExplosion;
    bool IfYouCanShoot = true;
    bool enableLookAt = false;
    Ref<ParticleSystem> hitEffect;
    Template bulletPrefeb;
    Ref<GameObject> spawnPosition;
    std::vector<Ref<GameObject>> endPositions;
    float startDelay = 0;
    float delayInShooting = 0;
    float bazookaDelayInReachingEndPosition = 0;
    Ref<AudioSource> bazookaFireAudio;
    Vector3 bazookaEndPosition;
    std::vector<Ref<Renderer>> helicopterMesh;
    std::vector<Ref<ParticleSystem>> firParticle;
    bool waitForcall = false;
    Ref<GameObject> endPositionInsideTheScreen;
    float timeToReachEnd = 0;

    void OnFirstFrame() override;

    void OnGetShot() override;
    void MoveInsideTheScreen();
    void ShootBazooka();

  private:
    void MoveForward();
};

}  // namespace drillmoor
