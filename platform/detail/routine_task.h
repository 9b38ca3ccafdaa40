#pragma once
// A started routine as the runtime keeps it. Internal to the platform.

#include <coroutine>
#include <cstdint>

#include "platform/routine.h"

namespace engine {

class Behaviour;

struct RoutineTask {
    Routine body;
    uint32_t index = 0;
    Behaviour* owner = nullptr;
    std::coroutine_handle<> leaf;  // where to resume: the innermost routine that is waiting
    uint32_t generation = 0;
    bool live = false;
    bool running = false;
    bool stopRequested = false;
};

}  // namespace engine
