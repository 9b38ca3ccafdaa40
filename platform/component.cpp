/*
 * Forwards a behaviour's switch, timers and routines to the current Runtime, passing the component
 * along so that its calls and routines can be found again by owner.
 */
#include "platform/component.h"

#include "platform/game_object.h"
#include "platform/runtime.h"

namespace engine {

uint32_t detail::NewComponentTypeId() {
    // Incremented before it is returned, so the first class gets 1 and 0 stays free to mean no
    // class.
    static uint32_t last = 0;
    return ++last;
}

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before the sync, so the runtime and the hooks it runs see the new value.
    enabled_ = enabled;
    Runtime::Current().SyncBehaviour(*this);
}

void Behaviour::Schedule(std::string_view name, float delaySeconds, std::function<void()> call) {
    Runtime::Current().ScheduleCall(*this, name, delaySeconds, -1, std::move(call));
}

void Behaviour::ScheduleRepeating(std::string_view name, float delaySeconds, float intervalSeconds,
                                  std::function<void()> call) {
    // Schedule passes -1 for a single call, so a negative interval is raised to 0 to stay
    // repeating.
    Runtime::Current().ScheduleCall(*this, name, delaySeconds, intervalSeconds < 0 ? 0 : intervalSeconds,
                                    std::move(call));
}

void Behaviour::Cancel(std::string_view name) {
    Runtime::Current().CancelCalls(*this, name);
}

void Behaviour::CancelAll() {
    Runtime::Current().CancelAllCalls(*this);
}

bool Behaviour::IsScheduled(std::string_view name) const {
    return Runtime::Current().IsCallScheduled(*this, name);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return Runtime::Current().StartRoutine(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    Runtime::Current().StopRoutine(handle);
}

void Behaviour::StopAllRoutines() {
    Runtime::Current().StopAllRoutines(*this);
}

}  // namespace engine
