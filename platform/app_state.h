#pragma once
// State the game keeps for the running app: a coin balance, a store's model, the listeners of a balance.
// One value of each type per runtime, made on first use (default-constructed, so it may read the settings
// store) and destroyed with the runtime, after its objects: a fresh runtime starts from nothing and no value
// outlives the app that made it. Game state lives here, never in statics. A value's destructor must not use
// the platform: its runtime is going.

#include <memory>
#include <typeindex>

namespace engine {

namespace detail {
void* CurrentAppState(std::type_index type, std::shared_ptr<void> (*make)());
}  // namespace detail

namespace App {
template <class T>
T& State() {
    return *static_cast<T*>(
        detail::CurrentAppState(typeid(T), []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
}
}  // namespace App

}  // namespace engine
