#pragma once
// An anchored rectangle in screen pixels (origin at the bottom left). The anchors are fractions of the parent
// rectangle (the UiRect on the parent object, or the whole screen for a root); the pivot is the point the
// rectangle is placed and scaled about; anchoredPosition is the pivot's offset from the anchors' reference
// point, and sizeDelta what the rectangle adds to the span between its anchors.
//
// The object's transform follows the rectangle: a root's world position is its pivot in screen pixels, a
// child's local position is its pivot relative to the parent's pivot. The two are kept in step lazily (at the
// start of every frame and whenever the rectangle is read): a transform moved by game code gives the new
// anchored position; otherwise the anchored position places the transform. When it first becomes active, the
// anchored position places it.

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

struct Rect {
    Vector2 min, max;

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    // The min edges are inside, the max edges outside: neighbours never share a point, an empty rect holds
    // none.
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
};

class UiRect : public Behaviour {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    // The rectangle's size in its parent's units (before any scale).
    Vector2 LocalSize() const;
    // The rectangle on the screen, with the object's world scale applied around the pivot.
    Rect ScreenRect();
    Vector2 ScreenCenter() { return ScreenRect().Center(); }
    bool Contains(Vector2 screenPoint) { return ScreenRect().Contains(screenPoint); }

    // Sizes along one axis: sizeDelta is set so that LocalSize() has that extent, whatever the anchors.
    void SetHorizontalSize(float pixels);
    void SetVerticalSize(float pixels);

    // Brings the transform and the anchored position into step (see the top of this file).
    void Sync();

    void OnActivated() override;
    void OnDeactivated() override;

  private:
    friend class UiEventSystem;
    uint32_t uiPlace_ = detail::kNotListed;

    // The UiRect of the parent object, or nullptr for a root (laid out on the screen).
    UiRect* ParentRect() const;
    Vector2 ParentSize() const;
    // The pivot's place for the current anchored position: local to the parent's pivot, or on the screen.
    Vector2 PivotPlace() const;
    void SyncChain();

    bool synced_ = false;
    Vector2 syncedPlace_;
};

}  // namespace engine
