/*
 * Drives the runtime for tests: a build list is set before scene 0 starts, and Click runs as a
 * one-line script through PlayScript.
 */
#include "tests/support/runtime_fixture.h"

namespace engine::testing {

void RuntimeTest::StartScene(SceneBuilder build) {
    BuildList builds;
    builds.AddScene("Test", std::move(build));
    StartBuilds(std::move(builds));
}

void RuntimeTest::StartBuilds(BuildList builds) {
    runtime->SetBuildList(std::move(builds));
    runtime->Start(0);
}

void RuntimeTest::Tap(Vector2 screenPoint) {
    runtime->input().PressFinger(0, screenPoint);
    // Gives the press a frame of its own before the release.
    runtime->Step();
    runtime->input().ReleaseFinger(0, screenPoint);
    runtime->Step();
}

void RuntimeTest::Click(const std::string& objectName) {
    const ScriptOutcome outcome = PlayScript("click \"" + objectName + "\"");
    EXPECT_TRUE(outcome.Passed()) << outcome.message;
}

ScriptOutcome RuntimeTest::PlayScript(const std::string& text, double maxSeconds) {
    auto parsed = Script::Parse(text);
    if (auto* error = std::get_if<ScriptError>(&parsed)) {
        // Marks the test failed but lets it continue, so callers still get an outcome.
        ADD_FAILURE() << "script line " << error->line << ": " << error->message;
        return {ScriptOutcome::Status::Failed, error->line, error->message};
    }
    ScriptPlayer player(*runtime, std::get<Script>(std::move(parsed)));
    player.ApplySetUp();
    // Play takes an absolute deadline in seconds: at 2,500,000 microseconds with maxSeconds 600,
    // it is 602.5.
    return player.Play(static_cast<double>(runtime->UnscaledMicros()) * 1e-6 + maxSeconds);
}

}  // namespace engine::testing
