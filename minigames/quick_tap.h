#pragma once
// A race won by tapping fast: each tap speeds the runner's animation and lengthens his step up to their caps,
// a pause or a long hold drops him back to rest; the same tapping pulls the rope of a tug of war.

#include <vector>

#include "core/animation_event.h"
#include "core/drillmoor.h"
#include "platform/animator.h"
#include "platform/ui/image.h"

namespace drillmoor {

// An extra crawling soldier that MoveOtherSoldier sets off.
struct OtherSoldier {
    Ref<Animator> soldierAnimator;
    float soldierSpeeds = 0;  // seconds to wait after starting him
};

class QuickTap : public Behaviour {
  public:
    Ref<Animator> characterAnimator;  // the player's runner; its object carries his AnimationEvent
    Ref<AnimationEvent> animationEvent;
    float maxAnimationSpeed = 2;
    float maxMovement = 2;
    float multiplierSpeed = 0.2f;
    float mutilplerDistance = 0.2f;
    float currentAnimationSpeed = 1;
    float defalutAnimationSpeed = 1;
    float defaultDistance = 1;
    float normalSpeed = 0;  // how long the finger has been held, at half speed
    float tapDelay = 0.2f;
    bool tugOfWar = false;
    std::vector<Ref<Animator>> playerAnimator;
    std::vector<Ref<Animator>> npcAnimator;
    Ref<Transform> midPoint;  // the rope's middle
    float pullingSpeed = 5;   // its drift toward negative x, units a second
    float midPointFloat = 0;  // past this x the rivals have lost
    bool isLevelEnd = false;
    Ref<Transform> startPoint;
    Ref<Transform> endPoint;
    float fillAmount = 0;
    Ref<Image> fillImage;
    Vector3 totalDistance;
    Vector3 startPosition;
    Vector3 currentPosition;
    int obstacleCore = 0;
    int totalObstacleCore = 0;
    std::vector<OtherSoldier> otherSoldier;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

    void TapDown(Vector2 position);
    void TapUp(Vector2 position);
    void TouchHold(Vector2 position);
    void TurnOffAnimation();

    // --- Bound in the scene
    void SetTapDelayDuration(float value) { tapDelay = value; }
    void SetLevelEnd(bool value) { isLevelEnd = value; }
    void SetMaxAniamtionSpeed(float value) { maxAnimationSpeed = value; }
    void SetMaxMovementSpeed(float value) { maxMovement = value; }
    void SetMultiplierSpeed(float value) { multiplierSpeed = value; }
    void SetMultiplierDistance(float value) { mutilplerDistance = value; }
    void SetDefaultDistance(float value) { defaultDistance = value; }
    void SetEndPoint(Transform& value) { endPoint = &value; }
    // The soldiers run on their own movers; the scenes bind this and nothing is left for it to do.
    void StopSoldiersMovement() {}
    Routine MoveOtherSoldier();

  private:
    Transform* Runner() const;
    void PlayTeams(const char* player, const char* rivals);
};

}  // namespace drillmoor
