// The cost of running tweens: plain floats through a getter and a setter, as the game's value tweens are.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/runtime.h"
#include "platform/tween.h"

namespace {

using namespace engine;

// One frame with `count` float tweens running (endless yoyo, the default ease); reported per tween.
void BM_FrameOfFloatTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Runtime runtime;
    BuildList builds;
    builds.AddScene("bench", [] {});
    runtime.SetBuildList(std::move(builds));
    runtime.Start(0);
    std::vector<float> values(count);
    for (float& v : values)
        Tween::Float([&v] { return v; }, [&v](float x) { v = x; }, 1, 1.5f).SetLoops(-1, LoopMode::Yoyo);
    runtime.Step();  // the tweens start
    for (auto _ : state) runtime.Step();
    benchmark::DoNotOptimize(values.data());
    // items_per_second gives the cost per tween: 1e9 / items_per_second ns.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameOfFloatTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
