// The whole game at once: the built-in tour played on the real build list, as the drillmoor program and the
// scenario tests play it (a new recruit, a data folder of its own, the settings database on disk).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <variant>

#include "platform/runtime.h"
#include "platform/script_player.h"
#include "scenes/build_list.h"
#include "scenes/tour.h"

namespace {

// Game seconds played per second of the benchmark's own time: how many times faster than real time.
void BM_Tour(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "drillmoor-tour-bench";
    auto parsed = engine::Script::Parse(drillmoor::TourScript());
    if (const auto* error = std::get_if<engine::ScriptError>(&parsed)) {
        state.SkipWithError(("the tour does not parse: " + error->message).c_str());
        return;
    }
    const engine::Script script = std::get<engine::Script>(std::move(parsed));
    double gameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
        engine::RuntimeOptions options;
        options.dataFolder = folder;
        options.seed = 7;
        engine::Runtime runtime(options);
        runtime.SetBuildList(drillmoor::MakeBuildList());
        engine::ScriptPlayer player(runtime, script);
        player.ApplySetUp();
        runtime.Start(0);
        const engine::ScriptOutcome outcome = player.Play(3600);
        runtime.Quit();
        if (!outcome.Passed()) {
            state.SkipWithError(("the tour failed: " + outcome.message).c_str());
            break;
        }
        gameSeconds += static_cast<double>(runtime.UnscaledMicros()) * 1e-6;
    }
    std::filesystem::remove_all(folder);
    // Divided by the measured time: game seconds per wall second.
    state.counters["x_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Tour)->Unit(benchmark::kMillisecond);

}  // namespace
