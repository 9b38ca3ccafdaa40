#include "platform/app_state.h"

#include "platform/runtime.h"

namespace engine {

void* detail::CurrentAppState(std::type_index type, std::shared_ptr<void> (*make)()) {
    return Runtime::Current().State(type, make);
}

void* Runtime::State(std::type_index type, std::shared_ptr<void> (*make)()) {
    for (const auto& [key, value] : states_)
        if (key == type) return value.get();
    // Made outside the list: making one state may ask for another.
    std::shared_ptr<void> made = make();
    states_.emplace_back(type, made);
    return made.get();
}

}  // namespace engine
