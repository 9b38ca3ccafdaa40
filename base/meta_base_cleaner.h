#pragma once
// The janitor: a walking worker who serves a queue of dirty troop buildings spot by spot, skipping a spot the
// avatar is cleaning, and walks home when the queue is empty.

#include <string>
#include <vector>

#include "base/routine_slot.h"
#include "core/drillmoor.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/nav_agent.h"
#include "platform/nav_obstacle.h"

namespace drillmoor {

class BattleUnitProductionManager;

class MetaBaseCleaner : public Behaviour {
  public:
    bool cleanerIsFree = true;  // whether a new request may start him
    float cleaningTime = 0;     // seconds a spot
    // The dirty buildings, the one he serves first.
    std::vector<Ref<BattleUnitProductionManager>> listOfCleaningRequest;
    Ref<NavAgent> agent;
    Ref<NavObstacle> obstacle;
    Ref<Animator> cleanerAnimator;
    Vector3 startPos;  // home, where he stood on his first frame
    // The key of his stored cleaning time.
    std::string cleaningTimeUpgradeSavingString;
    Ref<GameObject> mopObject;  // shown while he mops
    int cleaningNo = 0;         // the spot he touched last
    std::string animationName;  // the trigger of that spot

    void OnFirstFrame() override;
    void OnTriggerBegin(Collider& other) override;
    void OnTriggerEnd(Collider& other) override;

    // Picks his next walk: the front building's next dirty spot, the next building, or home.
    void StartCleaning();
    void SendTroopTo(Vector3 pos);
    // Bound in the scene: whether a request may start him; he looks for work 0.2 s later.
    void SetCleanerFree(bool value);
    // Bound in the scene: a shorter cleaning time is kept (and stored); a longer one is ignored.
    void CleaningTimeUpgrade(float time);

  private:
    // The front building, once the queue holds only buildings that are still there.
    BattleUnitProductionManager* Front();
    // He goes on to the second building, which comes to the front so that what he reaches is what he serves.
    void GoToSecondBuilding();
    void GoHome();
    void Target(BattleUnitProductionManager& building);
    void SetMop(bool shown);
    // Polls his walk until he arrives; serves every walk order.
    Routine ProgressCheck();
    // After `wait` seconds (and the frame's progress), walks to his next spot.
    Routine Retarget(float wait);

    RoutineSlot progressCheck_;
    RoutineSlot retarget_;
};

}  // namespace drillmoor
