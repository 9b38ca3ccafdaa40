/*
 * Walks timed entries in order, suspending only before an entry with a positive delay.
 */
#include "core/delay_event.h"

namespace drillmoor {

Routine PlayDelayEvents(std::vector<DelayEvent> events) {
    for (const DelayEvent& entry : events) {
        if (entry.delayTime > 0) co_await Wait(entry.delayTime);
        entry.DelayEvents.Fire();
    }
}

}  // namespace drillmoor
