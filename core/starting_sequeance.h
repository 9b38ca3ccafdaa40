#pragma once
// The tap-to-start overlay every level opens behind: it fires the level's opening event lists on their
// delays, and the first accepted tap-and-release outside the hub buttons hides the hub, ends the overlay and
// opens the mission for analytics.

#include "core/drillmoor.h"
#include "platform/event.h"

namespace drillmoor {

class StartingSequeance : public Behaviour {
  public:
    // The level opens with the rank road map, which subscribes and unsubscribes the overlay itself.
    bool haveAssigment = false;
    EventList StartEvent;
    EventList DelayEvent;
    EventList DelayEventInEvent;
    EventList EndEvents;
    EventList EndEventDelay;
    bool youCanClick = false;  // the current press may start the level
    float startEventDelayTime = 0;
    float delayEventTime = 0;
    float endEventDelay = 0;
    float delayEventFunction = 0;
    bool haveDelayInStart = false;

    void OnActivated() override;
    void OnDeactivated() override;

    // Listens to the input hub's Release and Tap; only while the overlay is up, and never twice over.
    void RegisterEvent();
    void UnSubscribeEvent();
    void YouCanClickBool(bool value);
    // Ends the overlay (once) and sends the level's start analytics.
    void CallEndEvents();
    void StartEventFun();
    void DelayEventsFun();
    void DelayEventsDelay();
    void EndEvent();

  private:
    void OnTap(Vector2 position);
    void OnRelease(Vector2 position);
    void StartLevel();
    void SendStartAnalytics();

    bool ended_ = false;
};

}  // namespace drillmoor
