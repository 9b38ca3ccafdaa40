/*
 * Moves base units by navigation agent, along a Bezier path, by a straight tween or by placing
 * them at once, and feeds the animator's speed. An agent walk sets a destination and starts a
 * routine that polls the distance left and ends in Arrive, which turns the unit, runs the
 * callbacks and may destroy it. The path move finishes in its tween's completion instead. Walk and
 * PlaceTroopAt are opposites: each turns one of agent and obstacle off before it turns the other
 * on.
 */
#include "base/battle_unit_movement_manager.h"

#include <utility>

#include "platform/log.h"
#include "platform/scenes.h"
#include "platform/time.h"
#include "platform/tween.h"

namespace drillmoor {

namespace {
constexpr float kArrivalPoll = 0.1f;
constexpr float kArrivedWithin = 0.01f;
constexpr float kPathShare = 0.9f;
constexpr float kStraightMoveSeconds = 4;
}  // namespace

void BattleUnitMovementManager::Walk() {
    if (obstacle) obstacle->SetEnabled(false);
    if (agent) agent->SetEnabled(true);
}

void BattleUnitMovementManager::SetSpeed(float speed) {
    if (charAnimator) charAnimator->SetFloat("Speed", speed);
}

void BattleUnitMovementManager::SendTroopTo(Vector3 pos, bool destroyWhenReach, bool callOnReachEvent,
                                            std::function<void()> reachedAction) {
    Walk();
    if (agent) agent->SetDestination(pos);
    StartRoutine(ProgressCheckEnum(destroyWhenReach, callOnReachEvent, std::move(reachedAction)));
}

void BattleUnitMovementManager::ChangeNpcLocationToEndPos(const Transform& pos) {
    SendTroopTo(pos.Position(), true, true);
}

Routine BattleUnitMovementManager::ProgressCheckEnum(bool destroyWhenReach, bool callOnReachEvent,
                                                     std::function<void()> reachedAction) {
    co_await Wait(kArrivalPoll);
    // A unit without an agent skips the loop and counts as arrived after the first wait.
    while (agent && agent->RemainingDistance() > kArrivedWithin) {
        const Vector3 position = GetTransform().Position();
        const float delta = Time::Delta();
        // Distance since the last poll over twice the frame time: 0.1 units at a delta of 0.02
        // gives 0.1 / 0.04 = 2.5. The test keeps a zero delta out of the division.
        if (delta > 0) SetSpeed(Vector3::Distance(position, prevPlayerPos) / (2 * delta));
        prevPlayerPos = position;
        co_await Wait(kArrivalPoll);
    }
    Arrive(destroyWhenReach, callOnReachEvent, reachedAction);
}

void BattleUnitMovementManager::Arrive(bool destroyWhenReach, bool callOnReachEvent,
                                       const std::function<void()>& reachedAction) {
    // Turning comes first, so the reached action can still set another facing, as the one from
    // MakeUnitComeHere does.
    if (const Transform* parent = GetTransform().Parent()) GetTransform().SetRotation(parent->Rotation());
    SetSpeed(0);
    if (callOnReachEvent) {
        OnReached();
        if (reachedAction) reachedAction();
    }
    // Comes last, because the hook and the action still work with the unit.
    if (destroyWhenReach) Destroy(&Owner());
}

void BattleUnitMovementManager::MakeTroopFollowThePath(BezierPath& path, float timeToTravelPath,
                                                       bool destroyWhenReach, bool callOnReachEvent,
                                                       std::function<void()> reachedAction) {
    // With the agent on, it and the tween would both steer the unit.
    if (agent) agent->SetEnabled(false);
    if (!charAnimator)
        Log::Error("BattleUnitMovementManager: \"" + Owner().name + "\" follows a path without an animator");
    const Ref<BezierPath> along(path);
    Tween::Float([] { return 0.f; },
                 [this, along](float t) {
                     // The path may be gone before the tween ends. The unit then stays where it
                     // is, and the completion below still runs.
                     if (!along) return;
                     GetTransform().SetPosition(along->PointAtTime(t, PathEnd::Loop));
                     GetTransform().SetRotation(along->RotationAtTime(t, PathEnd::Loop));
                     SetSpeed(1);
                 },
                 kPathShare, timeToTravelPath, &Owner())
        .SetEase(Ease::Linear)
        .OnComplete([this, destroyWhenReach, callOnReachEvent, reachedAction = std::move(reachedAction)] {
            // Back on before the action runs, so an action that calls PlaceTroopAt can turn it off
            // again and have the last word.
            if (agent) agent->SetEnabled(true);
            if (callOnReachEvent) {
                OnReached();
                if (reachedAction) reachedAction();
            }
            SetSpeed(0);
            if (destroyWhenReach) Destroy(&Owner());
        });
}

void BattleUnitMovementManager::PlaceTroopAt(Vector3 pos) {
    const Transform* parent = GetTransform().Parent();
    // A unit without a parent keeps the facing it has.
    PlaceTroopAt(pos, parent ? parent->Rotation() : GetTransform().Rotation());
}

void BattleUnitMovementManager::PlaceTroopAt(Vector3 pos, Quaternion rot) {
    GetTransform().SetPosition(pos);
    GetTransform().SetRotation(rot);
    SetSpeed(0);
    // Agent off first, so the obstacle carves no ground from under a walker.
    if (agent) agent->SetEnabled(false);
    if (obstacle) obstacle->SetEnabled(true);
}

void BattleUnitMovementManager::SendTroopTransformTo(Vector3 pos, std::function<void()> /*reachedAction*/) {
    Tween::Move(GetTransform(), pos, kStraightMoveSeconds).SetEase(Ease::Linear);
    StartRoutine(ProgressCheckEnum(false, true, {}));
}

void BattleUnitMovementManager::ChangeAnimator(const std::string& animatorName) {
    if (charAnimator)
        charAnimator->SetController(Resources::Find<AnimatorController>("Animator/" + animatorName));
}

void BattleUnitMovementManager::OnTriggerBegin(Collider& other) {
    // Ends the unit on the spot, without OnReached or a reached action.
    if (other.Owner().CompareTag("DeathTrigger")) Destroy(&Owner());
}

}  // namespace drillmoor
