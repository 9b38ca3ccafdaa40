#pragma once
// The base of the UI elements a pointer can press: buttons, toggles, sliders, text fields. The event system
// presses the topmost one under a pointer (searching up from the graphic that was hit), selects it and, when
// the pointer is lifted over it, clicks it.
//
// Sprite states: while pressed the Image on this object shows `pressedSprite`, while not interactable
// `disabledSprite`; an empty name, or the normal state, shows the Image's own sprite.

#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

class Selectable : public Behaviour {
  public:
    bool interactable = true;
    std::string pressedSprite;
    std::string disabledSprite;

    // Active and enabled, interactable itself and under no group that forbids it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressCount_ > 0; }
    // The sprite its state asks for, or empty for the Image's own.
    std::string_view StateSprite() const;

  protected:
    // A pointer went down on it (it is already selected), moves while down, or went up (anywhere).
    virtual void OnPress(Vector2 /*screenPoint*/) {}
    virtual void OnDrag(Vector2 /*screenPoint*/) {}
    // A pointer that went down on it went up over it while it is interactable.
    virtual void OnClick() {}

  private:
    friend class UiEventSystem;
    int pressCount_ = 0;  // pointers holding it down
};

}  // namespace engine
