// Destruction: every object of a scene destroyed in one frame, as a level's teardown does.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/runtime.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace {

using namespace engine;

class Part : public Behaviour {
  public:
    int frames = 0;
    void OnFrame() override { ++frames; }
};

// Objects with a component of their own, a child, and a picture on the UI; all destroyed in one frame.
void BM_DestroyAll(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Runtime runtime;
    BuildList builds;
    builds.AddScene("bench", [] {});
    runtime.SetBuildList(std::move(builds));
    runtime.Start(0);
    std::vector<GameObject*> objects;
    for (auto _ : state) {
        state.PauseTiming();
        objects.clear();
        for (int i = 0; i < count; ++i) {
            GameObject* go = GameObject::Create("part");
            go->Add<Part>();
            go->Add<UiRect>();
            go->Add<Image>();
            GameObject::Create("child", go)->Add<Part>();
            objects.push_back(go);
        }
        runtime.Step();
        state.ResumeTiming();
        for (GameObject* go : objects) Destroy(go);
        runtime.Step();
    }
    if (!runtime.Objects().empty()) state.SkipWithError("objects outlived their destruction");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DestroyAll)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace
