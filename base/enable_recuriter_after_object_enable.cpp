/*
 * Reads the saved unlock flag afresh on every call, so a late unlock of the named item counts from
 * the next call.
 */
#include "base/enable_recuriter_after_object_enable.h"

#include "platform/typed_settings.h"

namespace drillmoor {

void EnableRecuriterAfterObjectEnable::UnlockObject() {
    ++currentUnlock;
    const bool named =
        requireUnlockedInfo.empty() || TypedSettings::GetBool(requireUnlockedInfo + " Unlocked", false);
    if (named && currentUnlock >= unlockingRequire) unlockingObjectEvent.Fire();
}

}  // namespace drillmoor
