#pragma once
// Layout groups place the UiRects of their active children in child order, one after the other along their
// axis: from the left edge (horizontal) or the top edge (vertical), inside the padding, with `spacing`
// between, each child keeping its size and centred across the axis. Children are re-placed at the start of
// every frame, when the group becomes active, and on Apply().

#include "platform/component.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Behaviour {
  public:
    float spacing = 0;
    Padding padding;

    void Apply();

    void OnActivated() override;
    void OnDeactivated() override;

  protected:
    explicit LayoutGroup(bool horizontal) : horizontal_(horizontal) {}

  private:
    friend class UiEventSystem;
    bool horizontal_;
    uint32_t uiPlace_ = detail::kNotListed;
};

class HorizontalLayout : public LayoutGroup {
  public:
    HorizontalLayout() : LayoutGroup(true) {}
};

class VerticalLayout : public LayoutGroup {
  public:
    VerticalLayout() : LayoutGroup(false) {}
};

}  // namespace engine
