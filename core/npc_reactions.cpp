/*
 * Drives a group of animators through triggers, with optional sound. The delayed reactions are
 * scheduled calls that play one clip and then trigger the whole group. Walk-offs run as a routine
 * for each agent, so several can be under way at once. Empty animator entries are skipped
 * throughout.
 */
#include "core/npc_reactions.h"

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/nav_agent.h"
#include "platform/random.h"

namespace drillmoor {

namespace {

constexpr int kNegativeAnimations = 3;
constexpr float kDelayedAudio = 2.5f;

}  // namespace

void NPCReactions::PlayRandomeReaction() {
    for (const Ref<Animator>& npc : NpcAnimators) {
        // The upper bound is excluded, so the draw is 0 or 1, made separately for each bystander.
        const bool boo = Random::Range(0, 2) == 1;
        if (npc) npc->SetTrigger(boo ? negativeAnimationTrigger : positiveAnimationTrigger);
    }
}

void NPCReactions::DelayPositiveReaction(float time) {
    Schedule("DelayPositiveReaction", time, &NPCReactions::PositiveReaction);
}

void NPCReactions::DelayNegativeReaction(float time) {
    Schedule("DelayNegativeReaction", time, &NPCReactions::NegativeReaction);
}

void NPCReactions::PlayOnce(const AudioClip* clip) {
    if (audioSource) audioSource->PlayOnce(clip);
}

void NPCReactions::PositiveReaction() {
    PlayOnce(positiveAudioClip);
    PlayCoustomeAniamtion(positiveAnimationTrigger);
}

void NPCReactions::NegativeReaction() {
    PlayOnce(negativeAudioClip);
    for (const Ref<Animator>& npc : NpcAnimators) {
        const int variant = Random::Range(0, kNegativeAnimations);
        if (!npc) continue;
        // The number is set before the trigger, so the variant is already in place when the
        // animator reacts to it.
        npc->SetInt("NegativeAnimationNumber", variant);
        npc->SetTrigger(negativeAnimationTrigger);
    }
}

void NPCReactions::PlayCoustomeAniamtion(const std::string& triggerName) {
    for (const Ref<Animator>& npc : NpcAnimators)
        if (npc) npc->SetTrigger(triggerName);
}

void NPCReactions::DelayMovePlayerLeft(NavAgent* agent) {
    StartWalkOff(agent, -xMove);
}

void NPCReactions::DelayMovePlayerRight(NavAgent* agent) {
    StartWalkOff(agent, xMove);
}

void NPCReactions::StartWalkOff(NavAgent* agent, float sideways) {
    // Checked here so the error appears at the call, not after the wait.
    if (!agent) {
        Log::Error("NPCReactions: " + Owner().name + " was given no navigation agent to walk off");
        return;
    }
    StartRoutine(WalkOff(agent, sideways));
}

// Takes a Ref, not a raw pointer, because the agent may be destroyed during the wait; it is tested
// again afterwards.
Routine NPCReactions::WalkOff(Ref<NavAgent> agent, float sideways) {
    co_await Wait(npcWaitTime);
    if (!agent) co_return;
    if (Animator* walker = agent->Owner().Get<Animator>()) walker->SetTrigger("Walk");
    // The target is measured from where the agent stands after the wait, along the world axes.
    // With xMove 2 and zMove 5, a left walk-off adds (-2, 0, 5).
    agent->SetDestination(agent->GetTransform().Position() + Vector3{sideways, 0, zMove});
}

void NPCReactions::PlayDelayAudioClip(AudioSource& source) {
    source.PlayDelayed(kDelayedAudio);
}

}  // namespace drillmoor
