#pragma once
// Objects of a runtime by name, active or not: what a blast hid or a choice switched off is still there.

#include <string>

#include "platform/runtime.h"

namespace drillmoor::testing {

inline engine::GameObject* Named(const engine::Runtime& runtime, const std::string& name) {
    for (engine::GameObject* object : runtime.Objects())
        if (object && object->name == name) return object;
    return nullptr;
}

inline int CountNamed(const engine::Runtime& runtime, const std::string& name) {
    int n = 0;
    for (const engine::GameObject* object : runtime.Objects())
        if (object && object->name == name) ++n;
    return n;
}

}  // namespace drillmoor::testing
