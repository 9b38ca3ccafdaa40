#pragma once
// Game time. The runtime advances by a fixed frame step; scaled time follows the time scale, unscaled does
// not.

#include <cstdint>

namespace engine::Time {
// Scaled seconds of this frame (frame step × time scale); the fixed step inside OnFixedStep.
float Delta();
// Seconds of this frame, whatever the time scale.
float UnscaledDelta();
// Scaled and unscaled seconds since the runtime started.
double Now();
double UnscaledNow();
float Scale();
// 0 freezes everything on scaled time; OnFrame still runs, with a delta of 0.
void SetScale(float scale);
float FixedDelta();
int64_t FrameCount();
}  // namespace engine::Time
