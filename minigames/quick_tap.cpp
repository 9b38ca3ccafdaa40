/*
 * Turns the rhythm of taps into speed, or into which team appears to pull. A tap cancels the
 * pending fallback and raises the pace; lifting the finger queues that fallback, and holding too
 * long runs it directly. OnFrame works out progress from the runner's position, and a tap sends
 * the latest value to the bar. In a tug of war taps only swap the teams' animations, while the
 * rope drifts each frame and its place at deactivation picks the loser.
 */
#include "minigames/quick_tap.h"

#include <algorithm>
#include <cmath>

#include "core/input_manager.h"
#include "platform/time.h"
#include "platform/tween.h"

namespace drillmoor {

namespace {

constexpr float kFillTime = 0.15f;
constexpr float kHoldRate = 0.5f;
constexpr float kHoldLimit = 0.2f;  // 0.4 s of holding

void PlayAll(const std::vector<Ref<Animator>>& animators, const char* state) {
    for (const Ref<Animator>& animator : animators)
        if (animator) animator->Play(state);
}

// Covered over total along one axis; 0 for a course of no length.
float Share(float covered, float total) {
    // The signs differ, one being start minus now and the other end minus start, so both are made
    // positive. Start 0, end 40 and a runner at 10 give 10 / 40 = 0.25; past the end the share
    // exceeds 1.
    return total == 0 ? 0 : std::abs(covered) / std::abs(total);
}

}  // namespace

Transform* QuickTap::Runner() const {
    return characterAnimator ? &characterAnimator->GetTransform() : nullptr;
}

void QuickTap::PlayTeams(const char* player, const char* rivals) {
    PlayAll(playerAnimator, player);
    PlayAll(npcAnimator, rivals);
}

void QuickTap::OnActivated() {
    if (InputManager* input = InputManager::instance.Get()) {
        input->Tap.Add(this, &QuickTap::TapDown);
        input->Release.Add(this, &QuickTap::TapUp);
        input->Hold.Add(this, &QuickTap::TouchHold);
    }
    if (characterAnimator) {
        characterAnimator->SetFloat("AnimationMultiplier", defalutAnimationSpeed);
        if (auto* mover = characterAnimator->Owner().Get<AnimationEvent>()) animationEvent = mover;
    }
    if (tugOfWar) PlayTeams("GettingPulled", "Pulling");
    if (endPoint && Runner()) {
        // Measured at each activation, so enabling the component again counts progress from where
        // the runner then stands.
        totalDistance = endPoint->Position() - Runner()->Position();
        startPosition = Runner()->Position();
    }
}

void QuickTap::OnDeactivated() {
    if (InputManager* input = InputManager::instance.Get()) {
        input->Tap.Remove(this, &QuickTap::TapDown);
        input->Release.Remove(this, &QuickTap::TapUp);
        input->Hold.Remove(this, &QuickTap::TouchHold);
    }
    if (!tugOfWar || !midPoint) return;
    // Everyone goes idle first so that the first of the losers can then fall. A middle exactly at
    // midPointFloat counts against the player.
    PlayTeams("Idle", "Idle");
    const bool rivalsLost = midPoint->Position().x > midPointFloat;
    const std::vector<Ref<Animator>>& losers = rivalsLost ? npcAnimator : playerAnimator;
    if (!losers.empty() && losers.front()) losers.front()->Play("Falling");
}

void QuickTap::OnFrame() {
    if (endPoint && Runner()) {
        currentPosition = startPosition - Runner()->Position();
        switch (animationEvent ? animationEvent->diraction : AnimationEvent::Diraction::x) {
            case AnimationEvent::Diraction::x:
            case AnimationEvent::Diraction::NegativeX:
                fillAmount = Share(currentPosition.x, totalDistance.x);
                break;
            case AnimationEvent::Diraction::y:
                fillAmount = Share(currentPosition.y, totalDistance.y);
                break;
            case AnimationEvent::Diraction::z:
                fillAmount = Share(currentPosition.z, totalDistance.z);
                break;
            case AnimationEvent::Diraction::NegativeZ:
                break;
        }
    }
    if (tugOfWar && midPoint) midPoint->Translate({-pullingSpeed * Time::Delta(), 0, 0}, true);
}

void QuickTap::TapDown(Vector2 /*position*/) {
    normalSpeed = 0;
    if (tugOfWar) {
        if (isLevelEnd) return;
        Cancel("TurnOffAnimation");
        PlayTeams("Pulling", "GettingPulled");
        return;
    }
    // A tap within tapDelay of the last release, 0.2 s by default, stops the fallback here and
    // keeps the speed gained. From 1 in steps of 0.2, the fifth tap reaches the cap of 2.
    Cancel("TurnOffAnimation");
    if (characterAnimator) {
        characterAnimator->SetBool("Idle", false);
        characterAnimator->SetTrigger("Success");
    }
    currentAnimationSpeed = std::min(currentAnimationSpeed + multiplierSpeed, maxAnimationSpeed);
    if (animationEvent)
        animationEvent->movementDistance =
            std::min(animationEvent->movementDistance + mutilplerDistance, maxMovement);
    if (characterAnimator) characterAnimator->SetFloat("AnimationMultiplier", currentAnimationSpeed);
    if (fillImage) Tween::Fill(*fillImage, fillAmount, kFillTime).LinkTo(*this);
}

void QuickTap::TapUp(Vector2 /*position*/) {
    normalSpeed = 0;
    Schedule("TurnOffAnimation", tapDelay, &QuickTap::TurnOffAnimation);
}

void QuickTap::TouchHold(Vector2 /*position*/) {
    // Adds frame time, so it expects one call a frame. Past the limit, further calls repeat the
    // fallback until a tap or release resets the count.
    normalSpeed += Time::Delta() * kHoldRate;
    if (normalSpeed >= kHoldLimit) TurnOffAnimation();
}

void QuickTap::TurnOffAnimation() {
    if (tugOfWar) {
        if (!isLevelEnd) PlayTeams("GettingPulled", "Pulling");
        return;
    }
    if (characterAnimator) characterAnimator->SetBool("Idle", true);
    currentAnimationSpeed = defalutAnimationSpeed;
    if (characterAnimator) characterAnimator->SetFloat("AnimationMultiplier", currentAnimationSpeed);
    if (animationEvent) animationEvent->movementDistance = defaultDistance;
}

Routine QuickTap::MoveOtherSoldier() {
    // Waits of 1 s and 2 s start three soldiers at 0, 1 and 3 s; an entry without an animator
    // still takes its wait. The list must not change meanwhile, as the loop keeps its place in it
    // across the waits.
    for (const OtherSoldier& soldier : otherSoldier) {
        if (soldier.soldierAnimator) soldier.soldierAnimator->Play("CrawlingLoop");
        co_await Wait(soldier.soldierSpeeds);
    }
}

}  // namespace drillmoor
