#pragma once
// A practice target that flips over when hit: a board (sliding to and fro or standing), a dummy that patrols
// and pauses, or a robot that falls with a death animation. It flips only while the HUD's flip setting is on,
// unless the scene overrides that.

#include "core/drillmoor.h"
#include "platform/animator.h"
#include "platform/event.h"
#include "platform/routine.h"
#include "platform/tween.h"
#include "shooting/i_on_get_shot.h"

namespace drillmoor {

class Flipedtarget : public Behaviour, public IOnGetShot {
  public:
    bool isMovingTarget = false;
    bool isRobot = false;
    bool playShootAnimation = false;
    bool patrolling = false;
    bool Rotation = true;
    bool OverrriadeUIManagerFlipTargetBool = false;
    float speed = 0;  // seconds of one slide or patrol leg
    float shootingDelay = 0;
    float rotationSpeed = 0;  // seconds of a patrol turn
    float YRotation = 0;
    float inspectionDelay = 0;
    Ref<Animator> animator;
    Ref<GameObject> targetPos;
    engine::Tween Tween;  // the endless slide
    bool turnOffAfterFlipped = false;
    EventList OnGetShotEvent;
    RoutineHandle animationRoutine;
    Vector3 startPos;
    EventList startWalkingEvent;
    EventList endWalkingEvent;

    void OnFirstFrame() override;

    void OnGetShot() override;
    void EnemySpawn(GameObject& obj);
    void PlayAnimation(const std::string& text);
    void StopPatrolling();

  private:
    Routine ShootAnimation();
    void PatrolOut();
    void PatrolBack();
    void Turn(float yaw, float delay);
};

}  // namespace drillmoor
