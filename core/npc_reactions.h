#pragma once
// A group of bystanders that cheer or boo together with one sound, react each at random, play a named trigger
// together, or walk off one by one on the navigation mesh after a pause.

#include <string>
#include <vector>

#include "core/drillmoor.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/nav_agent.h"

namespace drillmoor {

class NPCReactions : public Behaviour {
  public:
    std::vector<Ref<Animator>> NpcAnimators;
    std::string positiveAnimationTrigger;
    std::string negativeAnimationTrigger;
    const AudioClip* positiveAudioClip = nullptr;
    const AudioClip* negativeAudioClip = nullptr;
    Ref<AudioSource> audioSource;
    // A walk-off goes this far sideways and forward.
    float xMove = 0;
    float zMove = 0;
    float npcWaitTime = 3;  // seconds before a walk-off

    // Each bystander boos or cheers, even odds, without a sound.
    void PlayRandomeReaction();
    void DelayPositiveReaction(float time);
    // Each bystander also draws its own "NegativeAnimationNumber", 0 to 2, before the boo.
    void DelayNegativeReaction(float time);
    void PlayCoustomeAniamtion(const std::string& triggerName);
    void DelayMovePlayerLeft(NavAgent* agent);
    void DelayMovePlayerRight(NavAgent* agent);
    void PlayDelayAudioClip(AudioSource& source);

  private:
    void PositiveReaction();
    void NegativeReaction();
    void PlayOnce(const AudioClip* clip);
    void StartWalkOff(NavAgent* agent, float sideways);
    Routine WalkOff(Ref<NavAgent> agent, float sideways);
};

}  // namespace drillmoor
