/*
 * Moves a character by tween or by navigation agent and ties animations and scene events to the
 * start and end of the way. The tween moves ask TargetPosition for their goal and do nothing
 * without one; they pass speed as the duration, so a larger value means a slower move. The cover
 * walk runs on navAgent instead: MoveToNextCover sets the destination, CheckRemainingDistance
 * polls the way left, and ArriveAtCover plays the ending and sets isReached.
 */
#include "core/character_movement.h"

#include "platform/ease.h"
#include "platform/log.h"
#include "platform/rigidbody.h"
#include "platform/tween.h"

namespace drillmoor {

namespace {

constexpr float kCoverCheckInterval = 0.01f;
constexpr float kCoverReachedDistance = 0.5f;
constexpr float kCoverTurn = 1;
constexpr float kQuickTurn = 0.5f;
constexpr float kEndTurn = 0.2f;
constexpr float kLookTurn = 0.25f;
constexpr float kShootInterval = 3;

}  // namespace

std::optional<Vector3> CharacterMovement::TargetPosition() const {
    // Callers ask for the position before they start an animation or a turn, so a missing target
    // leaves the character as it was.
    if (!target) {
        Log::Error("CharacterMovement: " + Owner().name + " has no target to move to");
        return std::nullopt;
    }
    return target->GetTransform().Position();
}

// Returns the running tween, so that each caller can add its own link and completion.
Tween CharacterMovement::MoveLocalTo(Vector3 to) {
    return Tween::MoveLocal(GetTransform(), to, speed).SetEase(Ease::Linear);
}

Tween CharacterMovement::TurnTo(float seconds) {
    return Tween::RotateLocal(GetTransform(), rotationVector, seconds).SetEase(Ease::Linear);
}

void CharacterMovement::Play(const std::string& state) {
    if (anim) anim->Play(state);
}

void CharacterMovement::MoveToTarget() {
    const std::optional<Vector3> to = TargetPosition();
    if (!to) return;
    if (lookAtTarget) GetTransform().LookAt(*to);
    // The completion uses this component, so the tween is linked to it and does not outlast it.
    Tween::Move(GetTransform(), *to, speed).SetEase(Ease::Linear).LinkTo(*this).OnComplete([this] {
        if (!anim) return;
        if (player) GetTransform().LookAt(player->GetTransform().Position());
        anim->Play("aim idle");
    });
    // The tween has only just started here, so these events mark the departure, not the arrival.
    CallOnMovingEvent();
}

void CharacterMovement::CallOnMovingEvent() {
    OnStartMoving.Fire();
    Schedule("onStartMovingDelay", delayInCallingMovement, [this] { onStartMovingDelay.Fire(); });
}

void CharacterMovement::MoveToTargetLocalSpace(const std::string& state) {
    const std::optional<Vector3> to = TargetPosition();
    if (to) MoveLocalTo(*to).LinkTo(*this).OnComplete([this, state] { Play(state); });
}

void CharacterMovement::MoveToTargetWorldSpace(const std::string& state) {
    MoveToTargetLocalSpace(state);
}

void CharacterMovement::RotateAndRun(const std::string& state) {
    const std::optional<Vector3> to = TargetPosition();
    if (!to) return;
    TurnTo(kQuickTurn);
    // Turn and move start together: the turn is over after half a second while the move lasts
    // speed seconds.
    MoveLocalTo(*to);
    Play(state);
}

void CharacterMovement::MoveAndRotate() {
    const std::optional<Vector3> to = TargetPosition();
    if (!to) return;
    Play("Walk");
    MoveLocalTo(*to).LinkTo(*this).OnComplete([this] {
        // The final turn begins only on arrival, with the idle state already playing.
        Play("Idle");
        TurnTo(kEndTurn);
    });
}

void CharacterMovement::MoveLeftToRight() {
    const std::optional<Vector3> to = TargetPosition();
    // A loop count of -1 repeats without end, back and forth between the starting point and the
    // target, so this tween never completes.
    if (to) Tween::Move(GetTransform(), *to, speed).SetEase(Ease::Linear).SetLoops(-1, LoopMode::Yoyo);
}

void CharacterMovement::OpenCargoBack() {
    TurnTo(kQuickTurn);
}

void CharacterMovement::RotatePlayer() {
    TurnTo(speed);
}

void CharacterMovement::RotateAndShoot() {
    // Scene events can still call a disabled component; this keeps it from turning and changing
    // its animation.
    if (!IsEnabled()) return;
    TurnTo(kQuickTurn).LinkTo(*this).OnComplete([this] { Play("aim idle"); });
}

void CharacterMovement::ContinuesShooting() {
    // The repeat waits a full interval before its first shot, so this one comes at once and the
    // others follow after 3, 6 and 9 seconds.
    Shoot();
    ScheduleRepeating("ContinuesShooting", kShootInterval, kShootInterval, &CharacterMovement::Shoot);
}

void CharacterMovement::Shoot() {
    Play("Shoot");
}

// --- Cover walk

void CharacterMovement::MoveToNextCover(GameObject* cover) {
    if (!cover || !navAgent) {
        Log::Error("CharacterMovement: " + Owner().name +
                   (cover ? " has no navigation agent" : " was given no cover"));
        return;
    }
    refObj = cover;
    // Ends the polling of an earlier walk; two polls side by side would both arrive and raise the
    // reached events twice.
    StopRoutine(CheckForRemainingDistance);
    CheckForRemainingDistance = {};
    // Without a path the agent reads as arrived where it stands, so a walk it cannot make never arrives.
    if (!navAgent->SetDestination(cover->GetTransform().Position())) {
        Log::Error("CharacterMovement: " + Owner().name + " finds no way to " + cover->name);
        isReached = false;
        return;
    }
    CheckForRemainingDistance = StartRoutine(CheckRemainingDistance());
}

Routine CharacterMovement::CheckRemainingDistance() {
    // Stays false for the whole walk, so other code can wait on it.
    isReached = false;
    while (true) {
        if (rotatePlayer) Tween::Rotate(navAgent->GetTransform(), Vector3::Zero(), kCoverTurn);
        co_await Wait(kCoverCheckInterval);
        // The agent may have been destroyed during the wait. The walk then ends without arriving,
        // and isReached stays false.
        if (!navAgent) co_return;
        if (navAgent->RemainingDistance() < kCoverReachedDistance) break;
    }
    ArriveAtCover();
}

void CharacterMovement::ArriveAtCover() {
    // With the extra animation only its trigger is set and no reached event is raised from here.
    // Otherwise OnReached fires at once and DelayReachedEvents after its delay.
    if (useExtraAnimation) {
        if (anim) anim->SetTrigger(triggerName);
    } else {
        if (anim) anim->SetTrigger("Idle");
        CallOnReachedEvents();
        Schedule("CallDelayReachedEvents", callDelayReachedEventAfter,
                 &CharacterMovement::CallDelayReachedEvents);
    }
    if (rotatePlayerAtTheEnd && refObj)
        Tween::RotateTo(navAgent->GetTransform(), refObj->GetTransform().Rotation(), kCoverTurn);
    isReached = true;
    CheckForRemainingDistance = {};
}

void CharacterMovement::CallOnReachedEvents() {
    OnReached.Fire();
}

void CharacterMovement::CallDelayReachedEvents() {
    DelayReachedEvents.Fire();
}

// --- Death of a target

void CharacterMovement::EnableRigidBodyDelay(float delay) {
    Schedule("EnableRigidBody", delay, &CharacterMovement::EnableRigidBody);
}

void CharacterMovement::EnableRigidBody() {
    // A body that is no longer kinematic is moved by physics. The bullet, the glass and the
    // character below are each optional.
    for (const Ref<Rigidbody>& body : allRigidBody)
        if (body) body->isKinematic = false;
    if (sniperBullet) sniperBullet->SetActive(true);
    if (glassBrake) glassBrake->Play();
    if (npc) npc->Play("FrontDeath");
}

// --- Small actions

void CharacterMovement::SetAnimationBoolTrue(const std::string& name) {
    if (anim) anim->SetBool(name, true);
}

void CharacterMovement::SetUseExtraAnimationBoolValue(bool value) {
    useExtraAnimation = value;
}

void CharacterMovement::KillTweens() {
    Tween::Kill(Owner());
}

void CharacterMovement::LookAtTarget() {
    const std::optional<Vector3> to = TargetPosition();
    if (!to) return;
    Transform& self = GetTransform();
    // Taking the character's own height for the target leaves a purely horizontal direction, so it
    // turns without tilting up or down.
    const Vector3 level = Vector3{to->x, self.Position().y, to->z} - self.Position();
    // A target straight above or below leaves no horizontal direction to look along.
    if (level.LengthSquared() == 0) return;
    const Quaternion world = Quaternion::LookRotation(level);
    const Transform* parent = self.Parent();
    // The tween works on the local rotation, so the parent's share is taken out: under a parent
    // turned by 90 degrees, a world yaw of 120 becomes a local yaw of 30.
    Tween::RotateLocalTo(self, parent ? parent->Rotation().Inverse() * world : world, kLookTurn);
}

}  // namespace drillmoor
