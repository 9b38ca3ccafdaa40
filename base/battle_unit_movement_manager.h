#pragma once
// The movement of every unit that walks or drives in the base: by its navigation agent to a point (polled
// for arrival), along a Bezier path over a given time, or placed at once as a standing unit. A standing unit
// is a navigation obstacle, so that walkers go round it; a walking one is an agent.

#include <functional>
#include <string>

#include "core/drillmoor.h"
#include "platform/animator.h"
#include "platform/bezier_path.h"
#include "platform/collider.h"
#include "platform/nav_agent.h"
#include "platform/nav_obstacle.h"
#include "platform/routine.h"

namespace drillmoor {

class BattleUnitMovementManager : public Behaviour {
  public:
    Ref<NavAgent> agent;
    Ref<NavObstacle> obstacle;
    // Drives the float "Speed"; a unit that only walks by agent or is placed may lack it.
    Ref<Animator> charAnimator;
    Vector3 prevPlayerPos;

    // The arrival hook of subclasses.
    virtual void OnReached() {}
    // Walks to `pos` and vanishes there.
    virtual void ChangeNpcLocationToEndPos(const Transform& pos);

    // Walks there by agent; each call checks its own arrival. On arrival the unit takes its parent's facing,
    // then (when asked) runs OnReached and `reachedAction`, then (when asked) is destroyed.
    void SendTroopTo(Vector3 pos, bool destroyWhenReach, bool callOnReachEvent,
                     std::function<void()> reachedAction = {});
    // Follows the path to 90 % of its length over `timeToTravelPath` seconds, with the agent off.
    void MakeTroopFollowThePath(BezierPath& path, float timeToTravelPath, bool destroyWhenReach,
                                bool callOnReachEvent, std::function<void()> reachedAction = {});
    // Stands there at once, as an obstacle.
    void PlaceTroopAt(Vector3 pos);
    void PlaceTroopAt(Vector3 pos, Quaternion rot);
    // A straight 4-second move; the arrival runs the hook only (`reachedAction` is not used).
    void SendTroopTransformTo(Vector3 pos, std::function<void()> reachedAction = {});
    // The animation controller registered as "Animator/" + name; none when there is no such controller.
    void ChangeAnimator(const std::string& animatorName);

    void OnTriggerBegin(Collider& other) override;

  protected:
    // Agent on, obstacle off (in that order, so the unit does not carve the ground from under itself).
    void Walk();
    void SetSpeed(float speed);

  private:
    Routine ProgressCheckEnum(bool destroyWhenReach, bool callOnReachEvent,
                              std::function<void()> reachedAction);
    void Arrive(bool destroyWhenReach, bool callOnReachEvent, const std::function<void()>& reachedAction);
};

}  // namespace drillmoor
