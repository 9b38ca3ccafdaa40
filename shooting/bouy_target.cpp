/*
 * Charges a time penalty for each remaining target, in a routine that pauses after each one.
 */
#include "shooting/bouy_target.h"

#include "core/training_time.h"
#include "platform/time.h"

namespace drillmoor {

namespace {
constexpr float kPenaltySeconds = 2;
}  // namespace

void BouyTarget::AddTimePenalty() {
    StartRoutine(Penalties());
}

Routine BouyTarget::Penalties() {
    // The count is read again on every pass, so a target destroyed during a pause shortens the
    // loop.
    for (int i = 0; i < targetToDestroy; ++i) {
        if (TrainingTime::trainingTime) TrainingTime::trainingTime->TimePenalty(kPenaltySeconds);
        co_await Wait(aniimationSpeedForText);
    }
}

}  // namespace drillmoor
