/*
 * Moves, turns and animates the characters of a scene by starting tweens, named scheduled calls
 * and routines. Activation reads the component's flags and sets up tap steps, a self-repeating
 * walk or a delayed reaction to an identity check; the remaining behaviour is started through
 * separate calls. Some methods act on the component's own transform and animator, others on the
 * separate player object, so check which one a method uses before changing it. Steps read the
 * shared distance, direction and duration fields afresh, so a setter or tween that changes them
 * affects the steps that follow.
 */
#include "core/animation_event.h"

#include <array>

#include "core/camera_manager.h"
#include "core/game_manager.h"
#include "core/input_manager.h"
#include "core/recruit_voice.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/bezier_path.h"
#include "platform/camera_rig.h"
#include "platform/ease.h"
#include "platform/log.h"
#include "platform/material.h"
#include "platform/renderer.h"
#include "platform/scenes.h"
#include "platform/tween.h"

namespace drillmoor {

namespace {

constexpr float kChoiceReactionDelay = 3;
constexpr float kTurnDelay = 1;
// Both this and kScale are times in seconds handed to tweens, not an angle or a size.
constexpr float kTurn = 0.2f;
constexpr float kScale = 0.1f;
// A path run turns this much of the way towards the path's heading at every update.
constexpr float kPathRunTurn = 0.1f;
constexpr Color kShotWireColour{0, 1, 0, 1};

// RunnerStep indexes the table below with diraction, so its rows must stay in the enum's order.
// With row 3, a character at x = 4 and a distance of 2 heads for 4 + (-1 × 2) = 2.
struct RunnerAxis {
    Axis axis;
    float sign;
};

// By Diraction: x, y, z, NegativeX, NegativeZ.
constexpr std::array<RunnerAxis, 5> kRunnerAxes{{
    {Axis::X, 1},
    {Axis::Y, 1},
    {Axis::Z, 1},
    {Axis::X, -1},
    {Axis::Z, -1},
}};

float Along(Vector3 v, Axis axis) {
    switch (axis) {
        case Axis::X:
            return v.x;
        case Axis::Y:
            return v.y;
        case Axis::Z:
            return v.z;
    }
    return 0;
}

}  // namespace

void AnimationEvent::OnActivated() {
    if (movePlayerOnTap) {
        if (InputManager::instance)
            InputManager::instance->Tap.Add(this, &AnimationEvent::MovePlayerOnTap);
        else
            Log::Error("AnimationEvent: " + Owner().name + " runs on taps but the scene has no input hub");
    }
    if (npcMove) {
        if (Animator* own = OwnAnimator()) own->SetTrigger("Success");
        MovePlayer();
        // The first step above has already started at full length; the slowdown affects steps
        // begun after this delay.
        if (reduceNpcMovement)
            Schedule("ReduceNpcMovement", delayInReducseMovement, &AnimationEvent::ReduceNpcMovement);
    }
    if (usingInChoiceLevel) Schedule("ReactToIdCheck", kChoiceReactionDelay, &AnimationEvent::ReactToIdCheck);
}

void AnimationEvent::OnDeactivated() {
    // Does not look at movePlayerOnTap, so a flag cleared while the component was active cannot
    // leave the tap handler registered.
    if (InputManager::instance) InputManager::instance->Tap.Remove(this, &AnimationEvent::MovePlayerOnTap);
}

Animator* AnimationEvent::OwnAnimator() const {
    return Owner().Get<Animator>();
}

Animator* AnimationEvent::PlayerAnimator() const {
    return player ? player->Get<Animator>() : nullptr;
}

// --- Runner

void AnimationEvent::RunnerStep() {
    Transform& self = GetTransform();
    const RunnerAxis& step = kRunnerAxes[static_cast<size_t>(diraction)];
    // The target is measured from where the character is now, so a step begun halfway through
    // another starts from that halfway point.
    const float to = Along(self.Position(), step.axis) + step.sign * movementDistance;
    Tween::MoveAxis(self, step.axis, to, duration).SetEase(Ease::Linear);
}

void AnimationEvent::MovePlayer() {
    RunnerStep();
    // Each step books the next one for the moment its own tween should end, which makes the walk
    // continuous. Clearing npcMove ends the chain after the step that notices it.
    if (npcMove) Schedule("MovePlayer", duration, &AnimationEvent::MovePlayer);
}

void AnimationEvent::MovePlayerOnTap(Vector2) {
    RunnerStep();
}

void AnimationEvent::CancelNpcMovement() {
    // The name must match the one MovePlayer schedules under. This drops the next step but leaves
    // the tween of the current one alone, and unlike StopMovement it keeps the step length.
    Cancel("MovePlayer");
}

void AnimationEvent::StopMovement() {
    Cancel("MovePlayer");
    movementDistance = 0;
}

void AnimationEvent::StartMovement(float value) {
    // Changes the length of later steps without starting one; the walk's chain is begun by
    // MovePlayer.
    movementDistance = value;
}

void AnimationEvent::SetDiraction(int dir) {
    // Numbers outside 0 to 4 are ignored and the old direction stays, which keeps the table lookup
    // in RunnerStep within bounds.
    if (dir >= 0 && dir < static_cast<int>(kRunnerAxes.size())) diraction = static_cast<Diraction>(dir);
}

void AnimationEvent::SetDuration(float value) {
    duration = value;
}

void AnimationEvent::ReduceNpcMovement() {
    if (Animator* own = OwnAnimator()) {
        // The setter runs on later frames, so it holds a Ref and tests it each time instead of
        // relying on the raw pointer.
        const Ref<Animator> animator(own);
        const float from = own->GetFloat("AnimationMultiplier");
        Tween::Float([from] { return from; },
                     [animator](float value) {
                         if (animator) animator->SetFloat("AnimationMultiplier", value);
                     },
                     from / 2, reducseTime, own);
    }
    // Shortens the steps gradually to half: a distance of 2 falls to 1 over reducseTime, and steps
    // begun meanwhile take whatever length has been reached.
    Tween::Float([this] { return movementDistance; }, [this](float value) { movementDistance = value; },
                 movementDistance / 2, reducseTime, this);
}

// --- Jumps, walks, turns

void AnimationEvent::SetJumpPosition(Transform& value) {
    // Stores the transform, not its position, so a jump goes to wherever the target is when Jump
    // runs.
    endJumpPosition = &value;
}

void AnimationEvent::Jump() {
    if (!endJumpPosition) {
        Log::Error("AnimationEvent: " + Owner().name + " has nowhere to jump to");
        return;
    }
    Tween::Jump(GetTransform(), endJumpPosition->Position(), jumpPower, 1, jumpTime);
}

void AnimationEvent::JumpDelay(float delay) {
    Schedule("Jump", delay, &AnimationEvent::Jump);
}

void AnimationEvent::JumpWithAnimation() {
    Jump();
    // Jump reports a missing target but returns nothing, so the target is tested again here before
    // its rotation is read.
    if (endJumpPosition) Tween::RotateTo(GetTransform(), endJumpPosition->Rotation(), kTurn);
}

// Moves the player object, not this one, and playerDelay is the time the walk takes. Without a
// player or end position it logs an error and returns an empty Tween, on which callers still chain
// their settings.
Tween AnimationEvent::WalkPlayer() {
    if (!player || !endPosition) {
        Log::Error("AnimationEvent: " + Owner().name + " has no player or no end position to walk to");
        return {};
    }
    return Tween::Move(player->GetTransform(), endPosition->GetTransform().Position(), playerDelay);
}

void AnimationEvent::MovePlayerPosition() {
    if (Animator* walker = PlayerAnimator()) walker->Play("Walking");
    WalkPlayer().SetEase(Ease::Linear);
}

void AnimationEvent::MovePlayerAndPlayAnimation() {
    if (Animator* walker = PlayerAnimator()) walker->Play("Walking");
    // The tween moves the player while its completion callback uses this component, hence the
    // explicit link to this component.
    WalkPlayer().SetEase(Ease::Linear).LinkTo(*this).OnComplete([this] { PlayAnimation(); });
}

void AnimationEvent::MovePlayerPos() {
    WalkPlayer();
}

void AnimationEvent::PlayAnimation() {
    if (Animator* animator = PlayerAnimator()) animator->Play(animationName);
}

void AnimationEvent::PlayAnimationDelay(float delay) {
    Schedule("PlayAnimation", delay, &AnimationEvent::PlayAnimation);
}

void AnimationEvent::TurnPlayer(const Transform& target, float delay) {
    if (!player) {
        Log::Error("AnimationEvent: " + Owner().name + " has no player to turn");
        return;
    }
    // Copies the target's rotation; it does not turn the player to face the target.
    // RotateTowardPlayer does face a position, but turns this object and does so at once.
    Tween::RotateTo(player->GetTransform(), target.Rotation(), kTurn).SetDelay(delay);
}

void AnimationEvent::RotatePlayer(Transform& target) {
    TurnPlayer(target, kTurnDelay);
}

void AnimationEvent::RotatePlayerWithoutDelay(Transform& target) {
    TurnPlayer(target, 0);
}

void AnimationEvent::RotateTowardPlayer(Transform& target) {
    GetTransform().LookAt(target.Position());
}

void AnimationEvent::SetPlayerPathFollowSpeed(float value) {
    playerPathFollowSpeed = value;
}

void AnimationEvent::FollowPathAndMove(BezierPath* path) {
    if (!path) {
        Log::Error("AnimationEvent: " + Owner().name + " was given no path to run");
        return;
    }
    // Stays null outside tournament levels or without an audio source, and the run is then silent.
    const Ref<AudioSource> runSound = isTournamentLevel ? Owner().Get<AudioSource>() : nullptr;
    if (runSound) {
        runSound->clip = runAudioClip;
        runSound->Play();
    }
    const Ref<BezierPath> run(path);
    // Time goes from 0 to 1 along the path in playerPathFollowSpeed seconds, so a larger value
    // makes a slower run. If the path disappears the character stops being moved, but the tween
    // still runs on and its completion stops the sound.
    Tween::Float([] { return 0.f; },
                 [this, run](float time) {
                     if (!run) return;
                     Transform& self = GetTransform();
                     self.SetPosition(run->PointAtTime(time, PathEnd::Stop));
                     const Quaternion heading = run->RotationAtTime(time, PathEnd::Stop);
                     // Closes a tenth of the remaining angle per update: a heading 90 degrees away
                     // is 81 degrees away after one update and 72.9 after two, if the path runs
                     // straight.
                     self.SetRotation(Quaternion::Slerp(self.Rotation(), heading, kPathRunTurn));
                 },
                 1, playerPathFollowSpeed, this)
        .SetEase(Ease::Linear)
        .OnComplete([runSound] {
            if (runSound) runSound->Stop();
        });
}

// --- Crowd

void AnimationEvent::PlayCrowdHappyAnimation(float delay) {
    PlayCrowdAnimation(happyClipSound, animationEventListFirstAnimation, delay);
}

void AnimationEvent::PlayCrowdSadAnimation(float delay) {
    PlayCrowdAnimation(sadClipSound, animationEventListSecondAnimation, delay);
}

// The clip is assigned immediately, while the sound and the triggers wait for the delay.
void AnimationEvent::PlayCrowdAnimation(const AudioClip* clip, const std::string& trigger, float delay) {
    if (crowdAudioSouce) crowdAudioSouce->clip = clip;
    StartRoutine(CrowdAnimation(trigger, delay));
}

// The trigger is taken by value because the coroutine resumes after the caller has returned, when
// a reference might no longer be valid.
Routine AnimationEvent::CrowdAnimation(std::string trigger, float delay) {
    if (delay > 0) co_await Wait(delay);
    for (const Ref<Animator>& member : animationEventList) {
        if (crowdAudioSouce) crowdAudioSouce->Play();
        if (member) member->SetTrigger(trigger);
    }
}

void AnimationEvent::PlayCrowdSound(const AudioClip* clip) {
    // Both clips must be set even though one is played, so a crowd given a single clip stays
    // silent.
    if (!crowdAudioSouce || !happyClipSound || !sadClipSound) return;
    crowdAudioSouce->clip = clip;
    crowdAudioSouce->Play();
}

void AnimationEvent::ReactToIdCheck() {
    if (!idCheckManager) {
        Log::Error("AnimationEvent: " + Owner().name +
                   " reacts to an identity check the scene does not hold");
        return;
    }
    const std::optional<IdCheckDecisions::Decision> decision = idCheckManager->LastDecision();
    // Nothing decided by now means no reaction, and no later attempt is booked here.
    if (!decision) return;
    const bool accepted = decision->accepted;
    // A specific choice takes precedence over reverseOrder, and isShortPlayer matters in this
    // branch alone.
    if (decision->haveSpecificChoice) {
        // The crowd keeps quiet. A short character takes the other side: it cheers a rejection, and to an
        // acceptance it answers by clearing "SadBool".
        if (!isShortPlayer)
            ShowReaction(accepted, true);
        else if (accepted)
            ShowReaction(false, false);
        else
            ShowReaction(true, true);
    } else if (decision->reverseOrder) {
        // Sound and gesture are both swapped: an acceptance plays the sad clip and sets "SadBool",
        // a rejection plays the happy clip and sets "HappyBool".
        PlayCrowdSound(accepted ? sadClipSound : happyClipSound);
        ShowReaction(!accepted, true);
    } else if (accepted) {
        PlayCrowdSound(happyClipSound);
        ShowReaction(true, true);
    } else {
        PlayCrowdSound(sadClipSound);
        // A plain rejection passes on the decision's own sad flag, so "SadBool" may be set to
        // false here.
        ShowReaction(false, decision->sad);
    }
}

// Writes one bool and its matching integer, and leaves the opposite pair as it was. For example,
// cheer with value true sets "HappyBool" to true and "Happy" to 0.
void AnimationEvent::ShowReaction(bool cheer, bool value) {
    Animator* animator = PlayerAnimator();
    if (!animator) return;
    animator->SetBool(cheer ? "HappyBool" : "SadBool", value);
    animator->SetInt(cheer ? "Happy" : "Sad", 0);
}

// --- Scene odds and ends

void AnimationEvent::ChangeAnimator(const std::string& animatorName) {
    if (Animator* own = OwnAnimator())
        own->SetController(Resources::Find<AnimatorController>("Animator/" + animatorName));
}

void AnimationEvent::AssignFollowPlayer(Transform& target) {
    // Any missing link from the game manager to the live camera yields null, so the single test
    // below covers them all.
    const CameraManager* cameras =
        GameManager::instance ? GameManager::instance->cameraManager.Get() : nullptr;
    const CameraBrain* brain = cameras ? cameras->cineBrain.Get() : nullptr;
    VirtualCamera* live = brain ? brain->ActiveVirtualCamera() : nullptr;
    if (!live) {
        Log::Error("AnimationEvent: no live virtual camera to follow " + target.Owner().name);
        return;
    }
    live->follow = &target;
}

void AnimationEvent::RemoveRigFollowTransform(VirtualCamera& camera) {
    camera.follow = nullptr;
    camera.lookAt = nullptr;
}

void AnimationEvent::ChangeParentObject(Transform& parent) {
    GetTransform().SetParent(&parent);
}

// Children without a renderer or a material are skipped, so a wire may hold plain helper objects.
void AnimationEvent::ChangeWireColorAfterShoot(GameObject& wire) {
    for (Transform* strand : wire.GetTransform().Children()) {
        Renderer* renderer = strand->Owner().Get<Renderer>();
        if (!renderer) continue;
        if (const std::shared_ptr<Material> material = renderer->OwnMaterial())
            material->SetColour("_BaseColor", kShotWireColour);
    }
}

void AnimationEvent::PlayAudio(AudioSource& source) {
    PlayRecruitVoice(source);
}

void AnimationEvent::ScaleObject(float scale) {
    Tween::Scale(GetTransform(), scale, kScale);
}

}  // namespace drillmoor
