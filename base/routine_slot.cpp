#include "base/routine_slot.h"

#include <utility>

namespace drillmoor {

using namespace engine;

RoutineSlot::Lease::~Lease() {
    if (slot->generation_ == generation) slot->running_ = false;
}

Routine RoutineSlot::Wrap(Routine body, RoutineSlot* slot, uint64_t generation) {
    const Lease lease{slot, generation};
    co_await std::move(body);
}

void RoutineSlot::Start(Behaviour& owner, Routine routine) {
    Stop(owner);
    running_ = true;
    const uint64_t generation = ++generation_;
    handle_ = owner.StartRoutine(Wrap(std::move(routine), this, generation));
    // Not started (an inactive owner): the wrapper never ran, so nothing else clears the slot.
    if (!handle_.IsValid() && generation_ == generation) running_ = false;
}

void RoutineSlot::Stop(Behaviour& owner) {
    if (!running_) return;
    ++generation_;
    running_ = false;
    owner.StopRoutine(handle_);
    handle_ = {};
}

}  // namespace drillmoor
