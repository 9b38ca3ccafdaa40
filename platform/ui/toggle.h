#pragma once
// An on/off switch: a click flips it; its graphic is shown while it is on.

#include "platform/event.h"
#include "platform/object.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"

namespace engine {

class Toggle : public Selectable {
  public:
    Event<bool> onValueChanged;
    Ref<Image> graphic;

    bool IsOn() const { return isOn_; }
    // Shows or hides the graphic; raises onValueChanged when the state changes.
    void SetIsOn(bool on);

    void OnActivated() override { ShowGraphic(); }

  protected:
    void OnClick() override { SetIsOn(!isOn_); }

  private:
    void ShowGraphic();
    bool isOn_ = false;
};

}  // namespace engine
