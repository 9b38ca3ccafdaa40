#pragma once
// Objects a component holds from its scene: each scene decides which of them it has, and one it lacks is
// skipped.

#include <vector>

#include "core/drillmoor.h"

namespace drillmoor {

inline void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

inline void ShowAll(const std::vector<Ref<GameObject>>& objects, bool shown) {
    for (const Ref<GameObject>& object : objects) Show(object, shown);
}

}  // namespace drillmoor
