#pragma once
// Voice lines come in a male and a female version, chosen by the saved "IsMale" (absent reads female).

#include "core/drillmoor.h"
#include "platform/audio.h"

namespace drillmoor {

bool IsFemaleRecruit();

// Plays `source` for a male recruit and the sound source on its first child for a female one.
void PlayRecruitVoice(AudioSource& source);

}  // namespace drillmoor
