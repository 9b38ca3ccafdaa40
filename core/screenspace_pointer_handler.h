#pragma once
// Shows where the player touches the user interface: a hand and a ripple where a press lands on a UI element,
// a dragging hand that follows the finger once it moves, and nothing for a touch beside the UI. Every frame
// it also runs the 3D pointer, which stands down while the touch is on the UI. The indicator's own pictures
// must not catch the pointer (raycastTarget off), or every touch would land on them.

#include "core/drillmoor.h"

namespace drillmoor {

class HandPointerHandler;

class ScreenspacePointerHandler : public Behaviour {
  public:
    // Farther than this from the press, in pixels, the touch counts as a drag.
    static constexpr float kDragDistance = 2;

    static inline Ref<ScreenspacePointerHandler> screenSpacePntrInstance;

    Ref<HandPointerHandler> handPointerhandler;
    bool onScrnSpcClick = false;   // the current touch is on a UI element
    Ref<GameObject> pointerPivot;  // UI object put where the touch is
    Ref<GameObject> pointerObj;    // the UI pointer group
    Ref<GameObject> handImg1;      // hand while dragging
    Ref<GameObject> handImg2;      // hand of a press
    Ref<GameObject> touchIndUIWaves;
    Vector2 initPosition;  // where the press met the UI element

    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    void Press();
    void Held();
    void Release();
    void PlacePivot(Vector2 screenPoint);
};

}  // namespace drillmoor
