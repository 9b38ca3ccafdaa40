/*
 * Links nested coroutines into a chain that runs as one task: awaiting a child jumps into it, and
 * its end jumps back through the stored continuation. The wait types only register the suspended
 * handle with the current runtime, which resumes it later.
 */
#include "platform/routine.h"

#include <exception>
#include <string>

#include "platform/detail/routine_task.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    // A failed routine stops its whole chain instead of resuming the routine that waits for it.
    if (promise.continuation && !(promise.task && promise.task->stopRequested)) return promise.continuation;
    // Control goes back to Runtime::ResumeTask, which frees the task if it is done or stopped.
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    // Set before the final suspend, where FinalAwaiter reads it and leaves the parent asleep.
    if (task) task->stopRequested = true;
    Log::Exception("Routine stopped by an exception: " + what);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    // Sharing the task lets a wait inside the child record the child as the place to resume.
    child.task = parent.promise().task;
    child.continuation = parent;
    return handle_;
}

void Wait::await_suspend(Routine::Handle h) const {
    Runtime::Current().SuspendOnTimer(h, Runtime::WakeClock::Scaled, seconds);
}

void WaitRealtime::await_suspend(Routine::Handle h) const {
    Runtime::Current().SuspendOnTimer(h, Runtime::WakeClock::Unscaled, seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    // This is a zero delay on the unscaled clock, so it also passes while the time scale is 0.
    Runtime::Current().SuspendUntilNextFrame(h);
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
    Runtime::Current().SuspendUntilEndOfFrame(h);
}

void WaitUntil::await_suspend(Routine::Handle h) {
    // The flag is the predicate result that ends the wait.
    Runtime::Current().SuspendOnPredicate(h, predicate, true);
}

void WaitWhile::await_suspend(Routine::Handle h) {
    Runtime::Current().SuspendOnPredicate(h, predicate, false);
}

}  // namespace engine
