#pragma once
// Small actions that scenes hang on characters and props: runner steps (tapped or computer-run), jumps,
// walks, path runs, turns, animator swaps, crowd cheers and boos, camera follow targets, wire colours and
// scaling. Besides the actions it calls from event lists, buttons and animation events, it starts the tapped
// runner, the computer-run racer and the crowd's reaction to the identity check by itself when it becomes
// active.

#include <string>
#include <vector>

#include "core/drillmoor.h"
#include "core/id_check_decisions.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/bezier_path.h"
#include "platform/camera_rig.h"
#include "platform/tween.h"

namespace drillmoor {

class AnimationEvent : public Behaviour {
  public:
    enum class Diraction { x, y, z, NegativeX, NegativeZ };

    Diraction diraction = Diraction::x;
    float movementDistance = 2.2f;
    // Seconds of a runner step, and the interval of a computer-run racer's steps.
    float duration = 0.2f;
    bool movePlayerOnTap = false;
    bool npcMove = false;
    bool reduceNpcMovement = false;
    float delayInReducseMovement = 0;
    float reducseTime = 0;
    Ref<GameObject> player;
    Ref<GameObject> endPosition;
    std::string animationName;
    float playerDelay = 5;  // seconds of the walks
    Ref<Transform> endJumpPosition;
    float jumpPower = 2;
    float jumpTime = 2;
    float playerPathFollowSpeed = 4;  // seconds of a path run
    bool usingInChoiceLevel = false;
    bool isShortPlayer = false;
    Ref<IdCheckDecisions> idCheckManager;
    Ref<AudioSource> crowdAudioSouce;
    const AudioClip* happyClipSound = nullptr;
    const AudioClip* sadClipSound = nullptr;
    std::vector<Ref<Animator>> animationEventList;
    std::string animationEventListFirstAnimation = "Happy";
    std::string animationEventListSecondAnimation = "Sad";
    bool isTournamentLevel = false;
    const AudioClip* runAudioClip = nullptr;

    void OnActivated() override;
    void OnDeactivated() override;

    // --- Runner
    void MovePlayer();
    void MovePlayerOnTap(Vector2 position);
    void CancelNpcMovement();
    void StopMovement();
    void StartMovement(float value);
    // 0 to 4; other values leave the axis as it is.
    void SetDiraction(int dir);
    void SetDuration(float value);

    // --- Jumps, walks, turns
    void SetJumpPosition(Transform& value);
    void Jump();
    void JumpDelay(float delay);
    void JumpWithAnimation();
    void MovePlayerPosition();
    void MovePlayerAndPlayAnimation();
    void MovePlayerPos();
    void PlayAnimation();
    void PlayAnimationDelay(float delay);
    void RotatePlayer(Transform& target);
    void RotatePlayerWithoutDelay(Transform& target);
    void RotateTowardPlayer(Transform& target);
    void SetPlayerPathFollowSpeed(float value);
    void FollowPathAndMove(BezierPath* path);

    // --- Crowd
    void PlayCrowdHappyAnimation(float delay);
    void PlayCrowdSadAnimation(float delay);
    // The reaction to the identity check's last decision; nothing before the first one.
    void ReactToIdCheck();

    // --- Scene odds and ends
    // The controller "Animator/" + name, or none when there is no such controller.
    void ChangeAnimator(const std::string& animatorName);
    void AssignFollowPlayer(Transform& target);
    void RemoveRigFollowTransform(VirtualCamera& camera);
    void ChangeParentObject(Transform& parent);
    void ChangeWireColorAfterShoot(GameObject& wire);
    // The source for a male recruit, the source on its first child for a female one.
    void PlayAudio(AudioSource& source);
    void ScaleObject(float scale);

  private:
    void RunnerStep();
    void ReduceNpcMovement();
    Animator* OwnAnimator() const;
    Animator* PlayerAnimator() const;
    // The player's walk to endPosition over playerDelay seconds; an empty handle (logged) without them.
    Tween WalkPlayer();
    void TurnPlayer(const Transform& target, float delay);
    void PlayCrowdAnimation(const AudioClip* clip, const std::string& trigger, float delay);
    Routine CrowdAnimation(std::string trigger, float delay);
    void PlayCrowdSound(const AudioClip* clip);
    // On the player's animator: "HappyBool" = value and "Happy" = 0 for a cheer, else the same of "SadBool"
    // and "Sad".
    void ShowReaction(bool cheer, bool value);
};

}  // namespace drillmoor
