// The cost of the frame itself: components with an OnFrame, components without any per-frame hook, and the
// timer queue.
#include <benchmark/benchmark.h>

#include "platform/runtime.h"

namespace {

using namespace engine;

class Ticker : public Behaviour {
  public:
    int ticks = 0;
    void OnFrame() override { ++ticks; }
};

// Overrides lifecycle hooks but none that runs every frame, as most of a scene's components do.
class Idle : public Behaviour {
  public:
    bool up = false;
    void OnActivated() override { up = true; }
    void OnDeactivated() override { up = false; }
};

template <class T>
void BuildScene(Runtime& runtime, int count) {
    BuildList builds;
    builds.AddScene("bench", [count] {
        for (int i = 0; i < count; ++i) GameObject::Create("ticker")->Add<T>();
    });
    runtime.SetBuildList(std::move(builds));
    runtime.Start(0);
}

void BuildTickers(Runtime& runtime, int count) {
    BuildScene<Ticker>(runtime, count);
}

// One frame of a scene whose components each have an OnFrame; reported per component.
void BM_FrameOfComponents(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Runtime runtime;
    BuildTickers(runtime, count);
    runtime.Step();  // first frames out of the way
    for (auto _ : state) runtime.Step();
    // items_per_second gives the cost per component: 1e9 / items_per_second ns.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameOfComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One frame of a scene whose components override no per-frame hook: what they cost a frame, per component.
void BM_FrameOfIdleComponents(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Runtime runtime;
    BuildScene<Idle>(runtime, count);
    runtime.Step();
    for (auto _ : state) runtime.Step();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameOfIdleComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Schedules delayed calls spread over a second of game time and plays until all have fired. The runtime
// stays across iterations, so its slots are reused as they are in a long game.
void BM_TimerQueue(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Runtime runtime;
    BuildTickers(runtime, 1);
    Ticker* owner = runtime.FindObject("ticker")->Get<Ticker>();
    int fired = 0;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            owner->Schedule("Call", static_cast<float>(i % 60) / 60.f, [&fired] { ++fired; });
        runtime.StepFrames(61);
    }
    if (fired != count * state.iterations()) state.SkipWithError("not every call fired");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TimerQueue)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
