// Enemy soldiers: 100 of them firing their bursts of pooled bullets into a lattice of 1,000 colliders, and
// 100 spawned ones walking on the navigation mesh with their per-frame stop test.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "bench/collider_lattice.h"
#include "platform/engine.h"
#include "platform/runtime.h"
#include "scenes/enemy_kit.h"
#include "scenes/range_kit.h"
#include "shooting/enemy_spawn_script.h"
#include "shooting/npc_enemy.h"

namespace {

using namespace engine;
using drillmoor::EnemySpawnScript;
using drillmoor::NpcEnemy;

constexpr float kSpacing = bench::kLatticeSpacing;
constexpr int kEnemies = 100;
constexpr int kFramesIn10s = 600;

// A 10 × 10 wall of soldiers before the lattice, each aiming down a column of it with the default bursts
// (0.3 s apart), the game's bullet and hit spark; all fire their first shot in the same frame.
void FiringSquad() {
    bench::ColliderLattice([](GameObject& go, int) { go.layer = 7; });  // where enemy shots hit
    for (int i = 0; i < kEnemies; ++i) {
        const Vector3 at{(i % 10) * kSpacing + 0.1f, (i / 10) * kSpacing - 1.3f, -10};
        NpcEnemy& enemy = drillmoor::EnemySoldier("enemy" + std::to_string(i), at, at + Vector3{0, 0, 1});
        enemy.npcCollider->SetEnabled(false);  // only the lattice in the way
        enemy.shoot = true;
    }
}

// Opens a one-scene build list with the game's shots, effects and soldier.
void Open(Runtime& runtime, void (*scene)()) {
    BuildList builds;
    drillmoor::AddShootingResources(builds);
    drillmoor::AddEnemyResources(builds);
    builds.AddScene("scene", scene);
    runtime.SetBuildList(std::move(builds));
    runtime.Start(0);
}

// This thread's processor time: a frame's own cost, whatever else the machine runs meanwhile.
double ThreadMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

size_t BulletsMade(const Runtime& runtime) {
    size_t made = 0;
    for (GameObject* object : runtime.Objects())
        if (const auto* enemy = object->Get<NpcEnemy>()) made += enemy->bulletPooledList.size();
    return made;
}

int ShotsFired(const std::vector<NpcEnemy*>& squad) {
    int shots = 0;
    for (const NpcEnemy* enemy : squad) shots += enemy->shootingParticle->TimesPlayed();
    return shots;
}

// Ten seconds of frames, each timed on the processor: the mean frame, the worst, the worst of the frames in
// which all 100 fire together, and the bullets made after the first burst (none: the pool serves them).
void BM_HundredEnemiesFiring(benchmark::State& state) {
    double worstMicros = 0;
    double worstVolleyMicros = 0;
    double totalMicros = 0;
    int64_t frames = 0;
    int volleys = 0;
    size_t madeLater = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Runtime runtime;
        Open(runtime, FiringSquad);
        // The scene built, its first frame (the bullet pools filled) and the first physics step (the lattice
        // into the world) done.
        runtime.StepFrames(3);
        std::vector<NpcEnemy*> squad;
        for (GameObject* object : runtime.Objects())
            if (auto* enemy = object->Get<NpcEnemy>()) squad.push_back(enemy);
        size_t afterFirstBurst = 0;
        state.ResumeTiming();
        for (int frame = 0; frame < kFramesIn10s; ++frame) {
            const int shotsBefore = ShotsFired(squad);
            const double start = ThreadMicros();
            runtime.Step();
            const double micros = ThreadMicros() - start;
            worstMicros = std::max(worstMicros, micros);
            totalMicros += micros;
            ++frames;
            if (ShotsFired(squad) - shotsBefore == kEnemies) {
                ++volleys;
                worstVolleyMicros = std::max(worstVolleyMicros, micros);
            }
            if (frame == 80) afterFirstBurst = BulletsMade(runtime);  // 1.37 s: the first burst has landed
        }
        madeLater += BulletsMade(runtime) - afterFirstBurst;
    }
    state.counters["mean_frame_us"] = totalMicros / static_cast<double>(frames);
    state.counters["worst_frame_us"] = worstMicros;
    state.counters["worst_volley_frame_us"] = worstVolleyMicros;
    state.counters["volleys"] = volleys;
    state.counters["bullets_made_later"] = static_cast<double>(madeLater);
}
BENCHMARK(BM_HundredEnemiesFiring)->Unit(benchmark::kMillisecond)->Iterations(3);

constexpr float kHalfWorld = 100;  // a 200 m × 200 m ground

// 100 soldiers of a spawner on open ground, each heading for the far side with his end point further still,
// so that every frame runs his stop test and none stops.
void WalkingStream() {
    GameObject* ground = GameObject::Create("ground");
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    auto* slab = ground->Add<BoxCollider>();
    slab->size = {2 * kHalfWorld, 1, 2 * kHalfWorld};
    slab->walkable = true;
    auto* spawner = GameObject::Create("spawner")->Add<EnemySpawnScript>();
    spawner->spawnEnemyBool = false;
    spawner->playerPos = &GameObject::Create("player")->GetTransform();
    for (int i = 0; i < kEnemies; ++i) {
        const float x = -kHalfWorld + 2 + (2 * kHalfWorld - 4) * static_cast<float>(i) / kEnemies;
        NpcEnemy& enemy = drillmoor::EnemySoldier("walker" + std::to_string(i), {x, 0, -kHalfWorld + 2},
                                                  {x, 0, kHalfWorld});
        enemy.enemySpawnScript = spawner;
        enemy.npcEndPosition = {x, 0, 3 * kHalfWorld};
        enemy.Owner().Add<NavAgent>();
        enemy.Owner().Add<NavObstacle>()->SetEnabled(false);
    }
}

void BM_FrameOfHundredSpawnedEnemiesWalking(benchmark::State& state) {
    Runtime runtime;
    Open(runtime, WalkingStream);
    runtime.Step();
    for (GameObject* object : runtime.Objects())
        if (auto* enemy = object->Get<NpcEnemy>()) {
            const Vector3 at = enemy->GetTransform().Position();
            enemy->npcAgent->SetDestination({at.x, 0, kHalfWorld - 2});
        }
    runtime.StepFrames(60);  // every one under way
    for (auto _ : state) runtime.Step();
    int walking = 0;
    for (GameObject* object : runtime.Objects())
        if (const auto* enemy = object->Get<NpcEnemy>())
            walking += enemy->npcAgent->IsEnabled() && enemy->npcAgent->Velocity() != Vector3{};
    state.counters["walking"] = walking;
}
// 2,000 frames: 33 s, before the first one reaches the far side.
BENCHMARK(BM_FrameOfHundredSpawnedEnemiesWalking)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
