#pragma once
// A van that opens on an enemy: its sound after a delay, and the soldier inside shown and turned out.

#include "core/drillmoor.h"
#include "platform/audio.h"

namespace drillmoor {

class Van : public Behaviour {
  public:
    Ref<AudioSource> audio;
    float delay = 0;
    Ref<GameObject> enemy;

    void PlayAudio();
    void RevealEnemy();
};

}  // namespace drillmoor
