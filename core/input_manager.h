#pragma once
// The scene's input hub: the first finger (or the left mouse button, for desk testing), a second finger and
// swipes of the first finger, raised as events that level components subscribe to while they are active.

#include "core/drillmoor.h"
#include "platform/event.h"

namespace drillmoor {

class InputManager : public Behaviour {
  public:
    static inline Ref<InputManager> instance;

    bool mouseInput = false;
    // Screen positions in pixels.
    Event<Vector2> Tap;
    Event<Vector2> Hold;
    Event<Vector2> Release;
    Event<Vector2> Tap2;
    Event<Vector2> Hold2;
    Event<Vector2> Release2;
    Event<> SwipeUp;
    Event<> SwipeDown;
    Event<> SwipeLeft;
    Event<> SwipeRight;
    Vector2 startMousePos;
    // In screen widths, on both axes.
    static constexpr float MIN_SWIPE_DISTANCE = 0.05f;
    bool allowSwipe = false;
    bool debugWithArrowKeys = true;
    bool isHolding = false;
    bool swipedRight = false;
    bool swipedLeft = false;
    bool swipedUp = false;
    bool swipedDown = false;
    // In screen widths.
    Vector2 startPos;

    void OnCreated() override;
    void OnFrame() override;

  private:
    void PressHoldRelease();
    void ReadMouse();
    void ReadTouches();
    void ReadSecondTouch();
    void SwipeStep();
    void ReadSwipe();
    void ReadArrowKeys();
};

}  // namespace drillmoor
