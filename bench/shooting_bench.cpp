// The player's gun in a lattice of 1,000 target colliders: a tap shot from its trigger to its trail in flight
// (two rays and a pooled trail), the same with a score pop-up, the trails' arrivals telling the target, and a
// frame with 200 trails flying.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/collider_lattice.h"
#include "platform/engine.h"
#include "platform/runtime.h"
#include "scenes/range_kit.h"
#include "shooting/i_on_get_shot.h"
#include "shooting/player_shooting.h"

namespace {

using namespace engine;
using drillmoor::IOnGetShot;
using drillmoor::PlayerShooting;

constexpr float kSpacing = bench::kLatticeSpacing;
constexpr int kTrails = 200;

class Told : public Behaviour, public IOnGetShot {
  public:
    int64_t shots = 0;
    void OnGetShot() override { ++shots; }
};

// Boxes, spheres and capsules in turn on the target layer, each told when shot, and the gun in front of the
// lattice aiming at its middle, with a warm pool of trails.
class Range {
  public:
    explicit Range(bool popUps) {
        BuildList builds;
        drillmoor::AddShootingResources(builds);  // the game's own trail and pop-up
        builds.AddScene("range", [popUps] {
            bench::ColliderLattice([](GameObject& go, int) {
                go.layer = 7;
                go.tag = "5";
                go.Add<Told>();
            });
            GameObject* rig = GameObject::Create("gun");
            auto* gun = rig->Add<PlayerShooting>();
            // Down a column of the lattice near its middle, slightly off its axis: the front collider is hit.
            const Vector3 column{4 * kSpacing + 0.1f, 4 * kSpacing + 0.1f, 0};
            GameObject* sight = GameObject::Create("worldCrossHair", rig);
            sight->GetTransform().SetPosition(column + Vector3{0, 0, -20});
            sight->GetTransform().LookAt(column);
            gun->worldCrossHair = sight;
            gun->bulletPoint = sight;
            gun->bullet = Templates::Find(drillmoor::resource::kShotTrail);
            gun->ScorePopUp = Templates::Find(drillmoor::resource::kScorePopUp);
            gun->showPointPopUp = popUps;
            gun->bulletPooledSize = kTrails + 8;
            gun->stageType = drillmoor::StageType::Manual;
            gun->totalTargetsToShoot = gun->totalBulletToShoot = 1 << 30;
        });
        runtime_.SetBuildList(std::move(builds));
        runtime_.Start(0);
        runtime_.Step();
        gun_ = runtime_.FindObject("gun")->Get<PlayerShooting>();
    }

    PlayerShooting& Gun() const { return *gun_; }
    Runtime& runtime() { return runtime_; }

    void Shoot() {
        gun_->CanShoot = true;
        gun_->Trigger({});
    }
    // Lets every trail in flight arrive (and pop-ups expire), back into the pool.
    void Settle() { runtime_.StepSeconds(1.2); }
    size_t PoolSize() const { return gun_->poolBullets.size(); }

  private:
    Runtime runtime_;
    PlayerShooting* gun_ = nullptr;
};

void Shots(benchmark::State& state, bool popUps) {
    Range range(popUps);
    const size_t warm = range.PoolSize();
    int inFlight = 0;
    for (auto _ : state) {
        range.Shoot();
        if (++inFlight == kTrails) {
            state.PauseTiming();
            range.Settle();
            inFlight = 0;
            state.ResumeTiming();
        }
    }
    state.counters["trails_made"] = static_cast<double>(range.PoolSize() - warm);
    state.counters["hit_share"] = range.Gun().hit ? 1 : 0;
}

// Trigger to trail in flight: the interactable ray, the target ray, the shot's steps and a pooled trail.
void BM_TapShot(benchmark::State& state) {
    Shots(state, false);
}
BENCHMARK(BM_TapShot)->Unit(benchmark::kMicrosecond);

// The same with a score pop-up made, scored and labelled.
void BM_TapShotWithPopUp(benchmark::State& state) {
    Shots(state, true);
}
BENCHMARK(BM_TapShotWithPopUp)->Unit(benchmark::kMicrosecond);

// One frame in which 200 trails arrive: each goes back to the pool and tells its target. Reported per
// arrival (the frame's own work included).
void BM_TrailArrivals(benchmark::State& state) {
    Range range(false);
    range.Gun().bulletTravelTime = 0.001f;
    range.runtime().Step();
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kTrails; ++i) range.Shoot();
        range.runtime().Step();  // the tweens start moving from the frame after the shot
        state.ResumeTiming();
        range.runtime().Step();
    }
    state.SetItemsProcessed(state.iterations() * kTrails);
    state.counters["per_arrival_us"] = benchmark::Counter(
        static_cast<double>(state.iterations() * kTrails),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_TrailArrivals)->Unit(benchmark::kMicrosecond);

// A frame with 200 trails flying to their hits: the tweens move them and the trails take their points.
void BM_FrameWithTrailsFlying(benchmark::State& state) {
    Range range(false);
    range.Gun().bulletTravelTime = 30;
    for (int i = 0; i < kTrails; ++i) range.Shoot();
    int frames = 0;
    for (auto _ : state) {
        range.runtime().Step();
        if (++frames == 1500) {  // long before the trails arrive, fire a fresh volley
            state.PauseTiming();
            range.runtime().StepSeconds(31);
            for (int i = 0; i < kTrails; ++i) range.Shoot();
            frames = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_FrameWithTrailsFlying)->Unit(benchmark::kMicrosecond);

// The lattice's frame with nothing flying, to set the frames above against.
void BM_FrameOfTheLattice(benchmark::State& state) {
    Range range(false);
    for (auto _ : state) range.runtime().Step();
}
BENCHMARK(BM_FrameOfTheLattice)->Unit(benchmark::kMicrosecond);

}  // namespace
