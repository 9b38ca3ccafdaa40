/*
 * Picks the voice clip and the medal animation by the recruit's gender at the time each is played;
 * a missing reference is logged and ends the call.
 */
#include "progression/play_character_dialouge.h"

#include "core/recruit_voice.h"
#include "platform/log.h"

namespace drillmoor {

void PlayCharacterDialouge::PlayCharacterAudio() {
    if (!audioSource) {
        Log::Error("PlayCharacterDialouge: no audio source to speak through");
        return;
    }
    audioSource->clip = IsFemaleRecruit() ? femaleAudio : maleAudio;
    audioSource->Play();
}

void PlayCharacterDialouge::InvokeTurnOnMedal(float delay) {
    // The gender and the animator are looked at when the timer fires, not now.
    Schedule("TurnOnMedal", delay, &PlayCharacterDialouge::TurnOnMedal);
}

void PlayCharacterDialouge::TurnOnMedal() {
    if (!medalOfHonorAnimator) {
        Log::Error("PlayCharacterDialouge: no medal to show");
        return;
    }
    medalOfHonorAnimator->Owner().SetActive(true);
    medalOfHonorAnimator->Play(IsFemaleRecruit() ? "FemaleMedal" : "MaleMedal");
}

}  // namespace drillmoor
