/*
 * Picks between two voice sources by the saved "IsMale", read afresh on each call.
 */
#include "core/recruit_voice.h"

#include "platform/audio.h"
#include "platform/typed_settings.h"

namespace drillmoor {

bool IsFemaleRecruit() {
    return !TypedSettings::GetBool("IsMale", false);
}

void PlayRecruitVoice(AudioSource& source) {
    if (!IsFemaleRecruit()) {
        source.Play();
        return;
    }
    const Transform* child = source.GetTransform().Child(0);
    // Without a child, or a source on it, the female line is silently skipped.
    if (AudioSource* female = child ? child->Owner().Get<AudioSource>() : nullptr) female->Play();
}

}  // namespace drillmoor
