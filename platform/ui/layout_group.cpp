/*
 * Places child rectangles by rewriting their anchors, size and anchored position, and keeps the
 * group listed with the UI event system while it is active.
 */
#include "platform/ui/layout_group.h"

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/ui/ui_rect.h"

namespace engine {

void LayoutGroup::Apply() {
    UiRect* own = Owner().Get<UiRect>();
    if (!own) return;
    const Vector2 area = own->LocalSize();
    float along = horizontal_ ? padding.left : padding.top;
    for (Transform* childTransform : GetTransform().Children()) {
        GameObject& child = childTransform->Owner();
        UiRect* rect = child.Get<UiRect>();
        // Skipped children take up no room and add no spacing.
        if (!child.IsActive() || !rect) continue;
        rect->Sync();  // takes in any move of its transform first, so the placement below is what stays
        // Measured before the anchors change, so that the child keeps this size under the new
        // ones.
        const Vector2 size = rect->LocalSize();
        // Anchored at our top left corner, keeping its size.
        rect->anchorMin = rect->anchorMax = {0, 1};
        rect->sizeDelta = size;
        float left, top;
        if (horizontal_) {
            left = along;
            top = padding.top + (area.y - padding.top - padding.bottom - size.y) / 2;
            along += size.x + spacing;
        } else {
            left = padding.left + (area.x - padding.left - padding.right - size.x) / 2;
            top = along;
            along += size.y + spacing;
        }
        // Positions the pivot, with y growing upward from the top left anchor. For left 10, top
        // 20, size 100 by 40 and pivot (0.5, 0.5) it is (60, -40).
        rect->anchoredPosition = {left + rect->pivot.x * size.x, -top - (1 - rect->pivot.y) * size.y};
        rect->Sync();
    }
}

void LayoutGroup::OnActivated() {
    Runtime::Current().ui().Add(*this);
    Apply();
}

void LayoutGroup::OnDeactivated() {
    Runtime::Current().ui().Remove(*this);
}

}  // namespace engine
