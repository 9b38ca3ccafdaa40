#pragma once
// One kind of routine that a component runs at most one of at a time (its production, its pick-up, its
// purchase countdown ...): whether one is running, and stopping it. The slot knows when its routine has
// ended by itself, was stopped, or died with its object's deactivation.

#include <cstdint>

#include "platform/component.h"
#include "platform/routine.h"

namespace drillmoor {

class RoutineSlot {
  public:
    RoutineSlot() = default;
    RoutineSlot(const RoutineSlot&) = delete;
    RoutineSlot& operator=(const RoutineSlot&) = delete;

    bool IsRunning() const { return running_; }
    // Runs `routine` on `owner` in this slot; a routine the slot already holds is stopped first.
    void Start(engine::Behaviour& owner, engine::Routine routine);
    // Stops the routine the slot holds, if any.
    void Stop(engine::Behaviour& owner);

  private:
    // Clears the slot when the routine it wraps ends, however it ends, unless a newer one took the slot.
    struct Lease {
        RoutineSlot* slot;
        uint64_t generation;
        ~Lease();
    };
    static engine::Routine Wrap(engine::Routine body, RoutineSlot* slot, uint64_t generation);

    engine::RoutineHandle handle_;
    uint64_t generation_ = 0;
    bool running_ = false;
};

}  // namespace drillmoor
