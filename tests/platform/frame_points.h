#pragma once
// The places in and around a frame that game code runs from, so a test can make the same call from each of
// them and check when it takes effect.

#include <functional>
#include <string>

#include "platform/runtime.h"
#include "platform/time.h"

namespace engine::testing {

enum class FramePoint { BetweenFrames, FixedStep, Frame, DelayedCall, LateFrame };

inline std::string NameOf(FramePoint point) {
    switch (point) {
        case FramePoint::BetweenFrames:
            return "between frames";
        case FramePoint::FixedStep:
            return "OnFixedStep";
        case FramePoint::Frame:
            return "OnFrame";
        case FramePoint::DelayedCall:
            return "a delayed call";
        case FramePoint::LateFrame:
            return "OnLateFrame";
    }
    return "?";
}

// Runs a call once from the hook it was given for.
class FramePoints : public Behaviour {
  public:
    void OnFixedStep() override { RunOnce(fixedStep_); }
    void OnFrame() override { RunOnce(frame_); }
    void OnLateFrame() override { RunOnce(lateFrame_); }

    // Runs `action` at the next such point (stepping the runtime until it has run) and gives the frame it
    // ran in.
    int64_t RunAt(Runtime& runtime, FramePoint point, std::function<void()> action) {
        int64_t ranIn = -1;
        auto run = [&ranIn, action = std::move(action)] {
            ranIn = Time::FrameCount();
            action();
        };
        switch (point) {
            case FramePoint::BetweenFrames:
                run();
                return ranIn;
            case FramePoint::FixedStep:
                fixedStep_ = run;
                break;
            case FramePoint::Frame:
                frame_ = run;
                break;
            case FramePoint::LateFrame:
                lateFrame_ = run;
                break;
            case FramePoint::DelayedCall:
                Schedule("RunAt", 0, run);
                break;
        }
        for (int frames = 0; ranIn < 0 && frames < 10; ++frames) runtime.Step();
        return ranIn;
    }

  private:
    static void RunOnce(std::function<void()>& call) {
        if (!call) return;
        std::function<void()> now = std::move(call);
        call = nullptr;
        now();
    }

    std::function<void()> fixedStep_, frame_, lateFrame_;
};

}  // namespace engine::testing
