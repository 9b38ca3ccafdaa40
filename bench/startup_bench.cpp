// Start-up of the program to its first frame: the runtime, the settings database, the first scene.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/runtime.h"
#include "scenes/build_list.h"

namespace {

void BM_StartUpToFirstFrame(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "drillmoor-startup-bench";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
        engine::RuntimeOptions options;
        options.dataFolder = folder;
        engine::Runtime runtime(options);
        runtime.SetBuildList(drillmoor::MakeBuildList());
        runtime.Start(0);
        runtime.Step();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
