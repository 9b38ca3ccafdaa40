#pragma once
// A breakable piece of scenery: a shot turns it into a burst of particles (shaped like the prop if asked),
// with its sound.

#include "core/drillmoor.h"
#include "platform/audio.h"
#include "platform/particle_system.h"
#include "platform/scenes.h"
#include "shooting/i_on_get_shot.h"

namespace drillmoor {

class WhiteHouseObjects : public Behaviour, public IOnGetShot {
  public:
    bool getObjectMesh = false;
    bool isRoofParticle = false;  // reuse the burst already in psInstantiate
    bool getLocalRotation = false;
    bool hasAudioSource = false;
    Ref<AudioSource> audioSource;
    Template particle;
    Quaternion particleRotation;
    Ref<ParticleSystem> psInstantiate;

    void OnGetShot() override;
};

}  // namespace drillmoor
