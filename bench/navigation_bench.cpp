// The navigation mesh of a large open level: building it, and a crowd of agents walking on it.
#include <benchmark/benchmark.h>

#include <random>

#include "platform/collider.h"
#include "platform/nav_agent.h"
#include "platform/nav_obstacle.h"
#include "platform/navigation.h"
#include "platform/runtime.h"

namespace {

using namespace engine;

constexpr float kHalfWorld = 100;  // a 200 m × 200 m ground

Vector3 RandomPoint(std::mt19937& random) {
    std::uniform_real_distribution<float> coordinate(-kHalfWorld + 2, kHalfWorld - 2);
    return {coordinate(random), 0, coordinate(random)};
}

// Walks to one random point after another.
class Wanderer : public Behaviour {
  public:
    std::mt19937* random = nullptr;
    NavAgent* agent = nullptr;
    int arrivals = 0;

    void OnFrame() override {
        if (agent->HasPath() && agent->RemainingDistance() > 0.01f) return;
        ++arrivals;
        agent->SetDestination(RandomPoint(*random));
    }
};

// The ground with 100 boxes from 1 to 6 m wide standing on it, one in each 20 m square, and `agents`
// wanderers.
void StartLevel(Runtime& runtime, std::mt19937& random, int agents) {
    BuildList builds;
    builds.AddScene("level", [&random, agents] {
        GameObject* ground = GameObject::Create("ground");
        ground->GetTransform().SetPosition({0, -0.5f, 0});
        auto* slab = ground->Add<BoxCollider>();
        slab->size = {2 * kHalfWorld, 1, 2 * kHalfWorld};
        slab->walkable = true;

        std::uniform_real_distribution<float> side(1, 6), offset(-5, 5), turn(0, 90);
        for (int i = 0; i < 100; ++i) {
            GameObject* box = GameObject::Create("box");
            const Vector3 size{side(random), 2, side(random)};
            box->GetTransform().SetPosition(
                {-90.f + 20.f * (i % 10) + offset(random), 1, -90.f + 20.f * (i / 10) + offset(random)});
            box->GetTransform().SetEulerAngles({0, turn(random), 0});
            box->Add<BoxCollider>()->size = size;
            box->Add<NavObstacle>()->size = size;
        }
        for (int i = 0; i < agents; ++i) {
            GameObject* walker = GameObject::Create("walker");
            walker->GetTransform().SetPosition(RandomPoint(random));
            auto* wanderer = walker->Add<Wanderer>();
            wanderer->random = &random;
            wanderer->agent = walker->Add<NavAgent>();
        }
    });
    runtime.SetBuildList(std::move(builds));
    runtime.Start(0);
}

// Building the whole mesh of that level: reported per build.
void BM_NavMeshBuild(benchmark::State& state) {
    Runtime runtime;
    std::mt19937 random(7);
    StartLevel(runtime, random, 0);
    for (auto _ : state) runtime.navigation().Build();
    if (!runtime.navigation().SamplePosition({0, 0, 0}, 5)) state.SkipWithError("no mesh was built");
}
BENCHMARK(BM_NavMeshBuild)->Unit(benchmark::kMillisecond);

// One frame of the level with 200 agents walking, each setting off for a new point as it arrives.
void BM_FrameOfWalkingAgents(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Runtime runtime;
    std::mt19937 random(11);
    StartLevel(runtime, random, count);
    runtime.StepFrames(60);  // every agent under way
    for (auto _ : state) runtime.Step();
    int walking = 0, arrivals = 0;
    for (GameObject* object : runtime.Objects())
        if (const auto* wanderer = object->Get<Wanderer>()) {
            walking += wanderer->agent->Velocity() != Vector3{};
            arrivals += wanderer->arrivals;
        }
    state.counters["walking"] = walking;
    state.counters["arrivals"] = arrivals;
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameOfWalkingAgents)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
