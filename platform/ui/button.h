#pragma once
// A button: a press and a release over it fire onClick, while it is interactable.

#include "platform/event.h"
#include "platform/ui/selectable.h"

namespace engine {

class Button : public Selectable {
  public:
    EventList onClick;

  protected:
    void OnClick() override { onClick.Fire(); }
};

}  // namespace engine
