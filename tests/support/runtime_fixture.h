#pragma once
// A fresh runtime per test (its own clock, settings in memory, seed 1), with helpers to step time, inject
// touches, click UI elements by name, read the journal and play scripts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/script_player.h"

namespace engine::testing {

class RuntimeTest : public ::testing::Test {
  protected:
    RuntimeTest() : runtime(std::make_unique<Runtime>()) {}
    explicit RuntimeTest(RuntimeOptions options) : runtime(std::make_unique<Runtime>(std::move(options))) {}

    // Builds a one-scene build list around `build` and opens it, as the app's start does.
    void StartScene(SceneBuilder build);
    // Opens scene 0 of a given build list.
    void StartBuilds(BuildList builds);

    void StepFrames(int frames) { runtime->StepFrames(frames); }
    void StepSeconds(double seconds) { runtime->StepSeconds(seconds); }

    // A finger down and up at a screen point (two frames).
    void Tap(Vector2 screenPoint);
    // A tap at the centre of the UI element on the active object of that name; fails the test when absent.
    void Click(const std::string& objectName);

    // Plays a script on the running scene (its set-up lines apply at once).
    ScriptOutcome PlayScript(const std::string& text, double maxSeconds = 600);

    // The texts of one journal channel.
    std::vector<std::string> Journal(std::string_view channel) const {
        return runtime->journal().Texts(channel);
    }
    // The texts of the journal's "log" lines ("Error: ...").
    std::vector<std::string> LogLines() const { return Journal("log"); }

    std::unique_ptr<Runtime> runtime;
};

}  // namespace engine::testing
