#pragma once
// Moves its object along a Bezier path by path time (0 the start, 1 the end) every frame, with event lists at
// the start and at each completion, and hides the broken parts that vehicles register once a run completes.

#include <vector>

#include "core/delay_event.h"
#include "core/drillmoor.h"
#include "platform/bezier_path.h"
#include "platform/event.h"

namespace drillmoor {

class CustomPathFollower : public Behaviour {
  public:
    Ref<BezierPath> activePath;
    float posOnCurve = 0;
    // Path time gained per second: a whole run takes 1 / speed seconds.
    float speed = 5;
    PathEnd endOfPathInstruction = PathEnd::Loop;
    bool overrideRotateAlongPath = false;
    // Keeps posOnCurve at its completion value instead of starting over at 0.
    bool stopAtTheEnd = false;
    // Goes on after a completion; otherwise the follower switches itself off.
    bool loopOn = false;
    bool callOnPathCompleteEvents = true;
    EventList OnPathCompleteEvent;
    // Fired delayEventTimer seconds after every completion, whether the completion events are on or not.
    EventList DelayEvent;
    float delayEventTimer = 0;
    std::vector<drillmoor::DelayEvent> DelayEvents;
    // Walked from the first frame.
    std::vector<drillmoor::DelayEvent> StartEvents;
    bool turnOffObjectsWhenPathReset = false;
    std::vector<Ref<GameObject>> brokenParts;

    void OnFirstFrame() override;
    void OnFrame() override;

    void AddBrokenPartsIntoList(GameObject& part);
    // Switches the follower on at the start of `path`.
    void ChangePath(BezierPath* path);
    void ChangePathSpeed(float value);
    void GetToStartingPoint();
    void TurnOffOnPathCompleteEvents();
    void TurnOffPathObjects();
    void CallDelayEvents();
    void PlayAnimationOnComplete();

  private:
    void PlaceOnPath();
    void CompletePath();
};

}  // namespace drillmoor
