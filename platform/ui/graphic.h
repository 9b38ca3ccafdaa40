#pragma once
// What the UI draws: a picture or a text on a UiRect of the same object. Graphics that are active, enabled
// and raycast targets are what pointer hit tests find; later in the hierarchy draws on top.

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

class Graphic : public Behaviour {
  public:
    Color color = Color::White();
    bool raycastTarget = true;

    void OnActivated() override;
    void OnDeactivated() override;

  private:
    friend class UiEventSystem;
    uint32_t uiPlace_ = detail::kNotListed;
};

}  // namespace engine
