// The grenade thrower's arc and the grenade's blast in a yard of 1,000 colliders (the ray benchmark's
// lattice): a hold frame drawing the full 500-point arc that touches nothing, one whose arc lands at its 30th
// point, one blast over about twenty colliders, and the sphere queries the arc runs on.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/collider_lattice.h"
#include "platform/engine.h"
#include "platform/runtime.h"
#include "shooting/decrease_velocity.h"
#include "shooting/player_grande_projection.h"

namespace {

using namespace engine;
using drillmoor::DecreaseVelocity;
using drillmoor::PlayerGrandeProjection;

constexpr int kYardLayer = 7;

// The lattice, a thrower and a grenade that blasts without going.
class Yard {
  public:
    Yard() {
        BuildList builds;
        builds.AddScene("yard", [] {
            bench::ColliderLattice([](GameObject& go, int) { go.layer = kYardLayer; });
            auto* thrower = GameObject::Create("thrower")->Add<PlayerGrandeProjection>();
            thrower->lineRenderer = GameObject::Create("arc")->Add<LineRenderer>();
            thrower->nadeDropPosIndicator = GameObject::Create("marker");
            GameObject* start = GameObject::Create("startPoint");
            thrower->startPoint = &start->GetTransform();
            thrower->upPower = 10;
            thrower->CollidableLayers = thrower->layerMask = Layers::Bit(kYardLayer);
            auto* grenade = GameObject::Create("grenade")->Add<DecreaseVelocity>();
            grenade->mask = Layers::Bit(kYardLayer);
            grenade->notDestroyOnCollison = true;
        });
        runtime.SetBuildList(std::move(builds));
        runtime.Start(0);
        runtime.Step();
        thrower = runtime.FindObject("thrower")->Get<PlayerGrandeProjection>();
        grenade = runtime.FindObject("grenade")->Get<DecreaseVelocity>();
    }

    // Puts the launch point at `from`, thrown straight along +z at 45°.
    void LaunchFrom(Vector3 from) const {
        thrower->startPoint->SetPosition(from);
        thrower->startPoint->SetEulerAngles({45, 0, 0});
    }

    Runtime runtime;
    PlayerGrandeProjection* thrower = nullptr;
    DecreaseVelocity* grenade = nullptr;
};

// Every DrawPath leaves its 0.75 s call to bring the hand grenade back: let them run now and then.
void DrawArcs(benchmark::State& state, Yard& yard) {
    int64_t drawn = 0;
    for (auto _ : state) {
        yard.thrower->DrawPath();
        if ((++drawn & 1023) == 0) {
            state.PauseTiming();
            yard.runtime.StepSeconds(1);
            state.ResumeTiming();
        }
    }
    state.counters["points"] = static_cast<double>(yard.thrower->lineRenderer->PointCount());
}

// Beside the yard, over empty ground: all 500 points, none touching.
void BM_HoldFrameFullArcTouchingNothing(benchmark::State& state) {
    Yard yard;
    yard.LaunchFrom({-400, 0, 0});
    DrawArcs(state, yard);
    state.counters["points"] = 50;  // the line shows its first 50; 500 were worked out
}
BENCHMARK(BM_HoldFrameFullArcTouchingNothing)->Unit(benchmark::kMicrosecond);

// Thrown from in front of the yard so that the 30th point (t = 2.9 s) comes down on a collider of its front.
void BM_HoldFrameArcLandingAtItsThirtiethPoint(benchmark::State& state) {
    Yard yard;
    const float t = 2.9f;
    const float speed = 10 * 0.70710678f;
    const float drop = speed * t - 9.81f * t * t / 2;  // the height the 30th point is below the start
    // The 30th point on the collider at (13.5, 13.5, 0) rounded to the lattice: (12, 12, 0).
    yard.LaunchFrom({12, 12 - drop, -speed * t});
    DrawArcs(state, yard);
}
BENCHMARK(BM_HoldFrameArcLandingAtItsThirtiethPoint)->Unit(benchmark::kMicrosecond);

// One blast in the middle of the yard: a sphere reaching about twenty colliders.
void BM_BlastOverTwentyColliders(benchmark::State& state) {
    Yard yard;
    yard.grenade->GetTransform().SetPosition({13.5f, 13.5f, 13.5f});
    yard.grenade->nadeRange = 5.1f;
    yard.grenade->Explosion();
    const size_t reached = yard.grenade->colliders.size();
    for (auto _ : state) yard.grenade->Explosion();
    state.counters["colliders"] = static_cast<double>(reached);
}
BENCHMARK(BM_BlastOverTwentyColliders)->Unit(benchmark::kMicrosecond);

// The sphere queries themselves, 0.5 across, among the lattice: the list made afresh, the caller's list, and
// the yes-or-no check.
void BM_OverlapSphereNewList(benchmark::State& state) {
    Yard yard;
    for (auto _ : state)
        benchmark::DoNotOptimize(Physics::OverlapSphere({12, 12, 12}, 0.5f, Physics::kAllLayers));
}
BENCHMARK(BM_OverlapSphereNewList)->Unit(benchmark::kNanosecond);

void BM_OverlapSphereIntoList(benchmark::State& state) {
    Yard yard;
    std::vector<Collider*> found;
    for (auto _ : state)
        benchmark::DoNotOptimize(Physics::OverlapSphere({12, 12, 12}, 0.5f, found, Physics::kAllLayers));
}
BENCHMARK(BM_OverlapSphereIntoList)->Unit(benchmark::kNanosecond);

void BM_CheckSphereEmptySpace(benchmark::State& state) {
    Yard yard;
    for (auto _ : state) benchmark::DoNotOptimize(Physics::CheckSphere({13.5f, 13.5f, 13.5f}, 0.5f));
}
BENCHMARK(BM_CheckSphereEmptySpace)->Unit(benchmark::kNanosecond);

}  // namespace
