#include "platform/event.h"

namespace engine {

void EventList::Fire() const {
    // A call may change the list it was fired from (a scene rebinding a button): run a copy.
    std::vector<Call> calls = calls_;
    for (const Call& c : calls) {
        if (c.hasTarget && !c.target) continue;
        detail::RunningIn running(c.hasTarget ? c.target.Get() : detail::RunningIn::Current());
        c.call();
    }
}

}  // namespace engine
