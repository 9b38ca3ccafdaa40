/*
 * Shows the frame rate on a label, rewritten every frame from a sample that a routine takes more
 * rarely.
 */
#include "core/fps.h"

#include "platform/app.h"
#include "platform/log.h"
#include "platform/rounding.h"
#include "platform/text_format.h"
#include "platform/time.h"

namespace drillmoor {

namespace {

constexpr int kTargetFrameRate = 60;
constexpr float kSampleInterval = 0.1f;

}  // namespace

void Fps::OnFirstFrame() {
    if (!fpsText) Log::Error("Fps: " + Owner().name + " has no label to show the rate on");
    App::SetTargetFrameRate(kTargetFrameRate);
    StartRoutine(Sample());
}

void Fps::OnFrame() {
    if (fpsText) fpsText->text = "FPS: " + Format::Int(RoundToIntHalfEven(count));
}

Routine Fps::Sample() {
    // On game time, so a paused game keeps its last sample.
    while (true) {
        co_await Wait(kSampleInterval);
        // The rate of a single frame, not an average: a frame of 0.02 s reads as 50, whatever the
        // time scale.
        count = 1 / Time::UnscaledDelta();
    }
}

}  // namespace drillmoor
