#pragma once
// Where item k of a pile, a stock or a cash pile lies. With n anchors (the base point's children) it sits on
// anchor k mod n, floor(k / n) layers above the base point's height; without anchors the items either stack
// up on the base point (a production pile) or all lie on the base point itself (a stock, a cash pile).

#include <cstddef>

#include "core/drillmoor.h"
#include "platform/transform.h"

namespace drillmoor {

enum class WithoutAnchors { StackUp, SamePoint };

inline Vector3 SlotPosition(const Transform& base, size_t k, float layerHeight, WithoutAnchors rule) {
    const Vector3 origin = base.Position();
    const size_t anchors = static_cast<size_t>(base.ChildCount());
    if (anchors == 0) {
        if (rule == WithoutAnchors::SamePoint) return origin;
        return origin + Vector3{0, layerHeight * static_cast<float>(k), 0};
    }
    const Vector3 anchor = base.Child(static_cast<int>(k % anchors))->Position();
    return {anchor.x, origin.y + layerHeight * static_cast<float>(k / anchors), anchor.z};
}

}  // namespace drillmoor
