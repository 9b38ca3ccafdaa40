#pragma once
// Scene glue for the events the game raises in code: event lists that a scene binds to the input hub's
// touches and swipes, and to the HUD's selection buttons, fired while the relay is active. They stand where
// an editor would let a level designer hook a scene action onto a component's event.

#include <vector>

#include "core/drillmoor.h"
#include "platform/event.h"

namespace drillmoor {

class InputRelay : public Behaviour {
  public:
    // The first finger.
    EventList onTap;
    EventList onRelease;
    // The second finger, while exactly two are down.
    EventList onTap2;
    EventList onRelease2;
    // Raised on every frame of a swipe, so what they do must not add up.
    EventList onSwipeLeft;
    EventList onSwipeRight;
    EventList onSwipeUp;
    EventList onSwipeDown;

    void OnActivated() override;
    void OnDeactivated() override;

  private:
    void Tap(Vector2);
    void Release(Vector2);
    void Tap2(Vector2);
    void Release2(Vector2);
    void SwipeLeft();
    void SwipeRight();
    void SwipeUp();
    void SwipeDown();
};

class SelectionRelay : public Behaviour {
  public:
    // By the index a selection button raises; other indices do nothing here.
    std::vector<EventList> onSelection;

    void OnActivated() override;
    void OnDeactivated() override;

  private:
    void Selected(int index);
};

}  // namespace drillmoor
