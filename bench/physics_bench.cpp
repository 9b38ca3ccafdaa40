// Ray casts against a scene of 1,000 colliders.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench/collider_lattice.h"
#include "platform/collider.h"
#include "platform/physics.h"
#include "platform/runtime.h"

namespace {

using namespace engine;

constexpr int kSide = bench::kLatticeSide;
constexpr float kSpacing = bench::kLatticeSpacing;

// The lattice on layers 0 to 3.
void BuildLattice() {
    bench::ColliderLattice([](GameObject& go, int n) { go.layer = n % 4; });
}

// Rays from points around the lattice towards random points inside it.
std::vector<Ray> AimedRays(int count) {
    std::mt19937 random(7);
    const float extent = (kSide - 1) * kSpacing;
    std::uniform_real_distribution<float> inside(0, extent);
    std::uniform_real_distribution<float> around(-extent, 2 * extent);
    std::vector<Ray> rays;
    for (int i = 0; i < count; ++i) {
        const Vector3 from{around(random), around(random), -20};
        const Vector3 to{inside(random), inside(random), inside(random)};
        rays.push_back({from, (to - from).Normalized()});
    }
    return rays;
}

// The nearest hit of one ray, unlimited length, all layers; reported per ray.
void BM_RayInThousandColliders(benchmark::State& state) {
    Runtime runtime;
    BuildList builds;
    builds.AddScene("lattice", BuildLattice);
    runtime.SetBuildList(std::move(builds));
    runtime.Start(0);
    runtime.Step();
    const std::vector<Ray> rays = AimedRays(1024);
    size_t i = 0;
    int64_t hits = 0;
    for (auto _ : state) {
        const auto hit = Physics::Ray(rays[i++ & 1023]);
        hits += hit.has_value();
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RayInThousandColliders)->Unit(benchmark::kNanosecond);

}  // namespace
