#pragma once
// A voice line and the medal of honour in the recruit's gender.

#include "core/drillmoor.h"
#include "platform/animator.h"
#include "platform/audio.h"

namespace drillmoor {

class PlayCharacterDialouge : public Behaviour {
  public:
    Ref<AudioSource> audioSource;
    const AudioClip* maleAudio = nullptr;
    const AudioClip* femaleAudio = nullptr;
    Ref<Animator> medalOfHonorAnimator;

    void PlayCharacterAudio();
    // The medal shows `delay` seconds later.
    void InvokeTurnOnMedal(float delay);
    void TurnOnMedal();
};

}  // namespace drillmoor
