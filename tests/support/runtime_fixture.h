#pragma once
// A fresh runtime per test, with helpers to step time.

#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime.h"

namespace engine::testing {

class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest() : runtime(std::make_unique<Runtime>()) {}

    // Builds a one-scene build list around `build` and opens it, as the app's start does.
    void StartScene(SceneBuilder build);
    void StepFrames(int frames) { runtime->StepFrames(frames); }
    void StepSeconds(double seconds) { runtime->StepSeconds(seconds); }
    // The texts of the journal's "log" lines ("Error: ...").
    std::vector<std::string> LogLines() const { return runtime->journal().Texts("log"); }

    std::unique_ptr<Runtime> runtime;
};

}  // namespace engine::testing
