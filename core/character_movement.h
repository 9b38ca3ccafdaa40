#pragma once
// Scripted moves of one character: tweened walks and turns to a target, a walk on the navigation mesh to a
// cover with arrival events, a patrol back and forth, repeated shooting, and the ragdoll death of a target.
// Everything is called from the scene's event lists and animation events.

#include <optional>
#include <string>
#include <vector>

#include "core/drillmoor.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/event.h"
#include "platform/nav_agent.h"
#include "platform/rigidbody.h"
#include "platform/tween.h"

namespace drillmoor {

class CharacterMovement : public Behaviour {
  public:
    Ref<GameObject> target;
    // Faced at the end of MoveToTarget.
    Ref<GameObject> player;
    // Local Euler angles the turns reach.
    Vector3 rotationVector;
    Ref<Animator> anim;
    // Seconds of the moves and of RotatePlayer.
    float speed = 1;
    Ref<NavAgent> navAgent;
    EventList OnStartMoving;
    EventList onStartMovingDelay;
    EventList OnReached;
    EventList DelayReachedEvents;
    float delayInCallingMovement = 0;
    float callDelayReachedEventAfter = 0;
    bool lookAtTarget = false;
    // During the cover walk the character keeps turning back to face the world's forward.
    bool rotatePlayer = false;
    // On arrival the character turns to the cover's rotation.
    bool rotatePlayerAtTheEnd = false;
    Ref<GameObject> refObj;  // the cover walked to last
    // On arrival: the trigger triggerName, and no arrival events.
    bool useExtraAnimation = false;
    std::string triggerName;
    bool isReached = false;
    RoutineHandle CheckForRemainingDistance;
    std::vector<Ref<Rigidbody>> allRigidBody;
    Ref<GameObject> sniperBullet;
    Ref<AudioSource> glassBrake;
    Ref<Animator> npc;

    void MoveToTarget();
    void CallOnMovingEvent();
    void MoveToTargetLocalSpace(const std::string& state);
    void MoveToTargetWorldSpace(const std::string& state);
    void RotateAndRun(const std::string& state);
    void MoveAndRotate();
    void MoveLeftToRight();
    void OpenCargoBack();
    void RotatePlayer();
    void RotateAndShoot();
    void ContinuesShooting();
    void MoveToNextCover(GameObject* cover);
    void CallOnReachedEvents();
    void CallDelayReachedEvents();
    void EnableRigidBodyDelay(float delay);
    void EnableRigidBody();
    void SetAnimationBoolTrue(const std::string& name);
    void SetUseExtraAnimationBoolValue(bool value);
    void KillTweens();
    // Turns level towards the target, at the character's own height.
    void LookAtTarget();

  private:
    // The target's world position; nothing (logged) without a target.
    std::optional<Vector3> TargetPosition() const;
    // The local position tweened to a world position over `speed` seconds: a world move only for a character
    // whose parent sits at the origin unturned and unscaled, as the scenes place them.
    Tween MoveLocalTo(Vector3 to);
    Tween TurnTo(float seconds);
    void Play(const std::string& state);
    void Shoot();
    Routine CheckRemainingDistance();
    void ArriveAtCover();
};

}  // namespace drillmoor
