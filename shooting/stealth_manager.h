#pragma once
// A stealth level's walk: holding walks the soldier along his path, releasing crouches him, and a crouching
// soldier is never seen. At each guard's point of the path he stabs the guard, whose cone goes; after the
// last the level ends. Seen while walking (a guard's FieldOfView sets isPlayerDetact), the level turns into a
// shoot-out against the soldier at the path's end, and the gun hands back to the walk when its targets are
// down with guards left.

#include <vector>

#include "core/camera_movement.h"
#include "core/delay_event.h"
#include "core/drillmoor.h"
#include "platform/animator.h"
#include "platform/bezier_path.h"

namespace drillmoor {

class PlayerShooting;
class StealthWatcher;

class StealthManager : public Behaviour {
  public:
    static constexpr float kCameraResetDelay = 1.5f;
    static constexpr float kRemoveLookDelay = 0.1f;
    static constexpr float kPoseMoveSeconds = 0.1f;
    static constexpr float kEndPanelDelay = 2;
    static constexpr float kEndPointLookDrop = 6;  // the end-point soldier aims this far below the camera

    std::vector<Ref<StealthWatcher>> stealthWatcher;  // in the order the path reaches them
    Ref<PlayerShooting> shootingScript;
    Ref<CameraMovement> aimingScript;
    int totalEnemy = 0;
    int enemyKilled = 0;  // also the next guard's index
    Ref<Animator> characterMovement;
    Ref<Transform> endPoint;  // the soldier at the path's end: an animator and an NpcEnemy
    Ref<Transform> characterMovementParent;
    float speed = 0;  // of path progress (0 to 1) per second of holding
    float distanceFromEndPoint = 0;
    bool sneak = true;
    bool isPlayerDetact = false;       // a guard has seen the player: the gun is out
    bool playItOnceDetect = true;      // the next sighting still plays its switch
    bool playItOnceKilled = true;      // a stab may happen now
    std::vector<float> enemyEndPoint;  // path progress of each guard's stab
    Ref<GameObject> originalCamera;
    Ref<GameObject> shootingCamera;  // carries a VirtualCamera
    Ref<GameObject> gunHolder;
    std::vector<Ref<GameObject>> visionGameobject;  // each guard's cone
    Ref<BezierPath> walkingPath;
    bool showTutorial = false;
    bool showEndPanel = true;
    bool playKillAnimation = true;
    std::vector<DelayEvent> detectEvents;
    std::vector<DelayEvent> endEvents;
    bool movePlayer = false;
    Ref<Transform> sneakPos;
    Ref<Transform> defaultPos;

    void OnFirstFrame() override;
    void OnDeactivated() override;

    void OnMouseTap(Vector2 position);
    void OnMouseHold(Vector2 position);
    void OnMouseRelease(Vector2 position);
    // Back to the walk's own camera after a stab, or after the gun's shoot-out with guards left.
    void ReEnableCamera();
    void RemoveCameraLook();
    void InvokeDetectEvents();
    void InvokeDelayEndEvents();

  private:
    Transform* MovedObject() const;
    void Walk();
    void Stab(int guard);
    void SwitchToShootOut(int guard);
    void MoveSoldierTo(const Ref<Transform>& pose);
    // The guard's sweep stopped and his cone hidden; false (logged) for a guard the scene does not hold.
    bool StopGuard(int guard, const char* step);
    bool handlersAdded_ = false;
};

}  // namespace drillmoor
