#pragma once
// A soldier at a training spot of the base: a shooter fires in a loop (muzzle flash and gun sound), a runner
// runs his course along a path while his animation speeds up in two steps.

#include <string>

#include "core/drillmoor.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/bezier_path.h"
#include "platform/particle_system.h"

namespace drillmoor {

class TrainnigSoliderScript : public Behaviour {
  public:
    bool isPhysicalTraining = false;  // a runner; otherwise a shooter

    // The shooter
    Ref<ParticleSystem> shootingParticle;
    Ref<AudioSource> gunAudio;
    bool playSingleShot = false;  // one shot per interval instead of a looping sound
    float delayInBetweenShoot = 0;

    // The runner
    Ref<BezierPath> playerPath;
    float trainingTime = 0;  // seconds for the course
    Ref<Animator> soldierAnimator;
    std::string animatorTriggerName;       // set at the start
    std::string animatorSpeedTriggerName;  // a float: 1, then 4
    float animationChangeTime = 0;
    float animationChangeTime2 = 0;

    void OnActivated() override;
    void OnDeactivated() override;

    void StartBulletParticle();
    void StopBulletParticle();

  private:
    Routine PathFollow();
};

}  // namespace drillmoor
