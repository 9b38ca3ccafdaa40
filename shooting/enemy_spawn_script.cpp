/*
 * Feeds enemies into the level, at most one per frame, while spawnEnemyBool is on. OnActivated
 * adds up the total from the spawn points; OnFrame then lets PickSpawnPoint draw a point and
 * SpawnCopy create the enemy and send it off. The counters move only once a copy exists, so a
 * failed draw or spawn is followed by a fresh draw on the next frame. SetSpawnEnemyFun calls
 * SpawnCopy directly and leaves the counters alone.
 */
#include "shooting/enemy_spawn_script.h"

#include "platform/animator.h"
#include "platform/log.h"
#include "platform/nav_agent.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "platform/time.h"
#include "shooting/npc_enemy.h"
#include "shooting/player_shooting.h"

namespace drillmoor {

void EnemySpawnScript::OnActivated() {
    // Added at every activation, never reset.
    for (const EnemySpawnInformation& point : enemySpawnInformation)
        totalEnemyHaveToSpawn += point.numberOfEnemyToSpawn;
}

void EnemySpawnScript::OnFrame() {
    if (!spawnEnemyBool) return;
    // Nothing to spawn from or at: the stream never starts.
    if (enemySpawnInformation.empty() || spawnEnemy.empty()) return;
    EnemySpawnInformation* point = PickSpawnPoint();
    if (!point) return;
    GameObject* copy = SpawnCopy(spawnEnemy[static_cast<size_t>(spawnEnemyNumber)], *point);
    if (!copy) return;
    if (addSpawnEnemyIntoTargetToShootInPlayerShooting && shootingScript)
        ++shootingScript->totalTargetsToShoot;
    ++point->enemySpawned;
    ++point->ememySpawnedTillNow;
    // With a cap of 5, the fifth copy clears the flag and PickSpawnPoint then refuses this point.
    if (point->ememySpawnedTillNow >= point->totalEnemyitCanSpawn) point->canSpawnEnemy = false;
    ++enemyAlreadySpawn;
    // Points with shares of 3 and 2 stop the stream at the fifth copy. If spawning is switched on
    // again with the count still at the total, this holds after the next copy, so each switch-on
    // yields one.
    if (enemyAlreadySpawn >= totalEnemyHaveToSpawn) spawnEnemyBool = false;
}

EnemySpawnInformation* EnemySpawnScript::PickSpawnPoint() {
    const int points = static_cast<int>(enemySpawnInformation.size());
    spawnPositionNumber = Random::Range(0, points);
    spawnEnemyNumber = Random::Range(0, static_cast<int>(spawnEnemy.size()));
    // A full point draws again and the walk goes on: a later index can still be taken this frame.
    for (int i = 0; i < points; ++i) {
        EnemySpawnInformation& point = enemySpawnInformation[static_cast<size_t>(i)];
        if (i != spawnPositionNumber) continue;
        if (!point.canSpawnEnemy) return nullptr;
        if (point.enemySpawned < point.numberOfEnemyToSpawn) return &point;
        // With four points, a full point 1 that redraws 3 is still reached in this walk, while a
        // redraw of 0 or 1 ends it with nothing for this frame.
        spawnPositionNumber = Random::Range(0, points);
    }
    return nullptr;
}

GameObject* EnemySpawnScript::SpawnCopy(const Template& what, const EnemySpawnInformation& point) {
    // Both places are checked before spawning, so no copy is left standing without a destination.
    if (!point.enemySpawnPos || !point.enemyEndPos) {
        Log::Error("EnemySpawnScript: a spawn point without its place or its end point");
        return nullptr;
    }
    GameObject* copy = SpawnAt(what, point.enemySpawnPos->Position());
    if (!copy) return nullptr;
    const Vector3 end = point.enemyEndPos->Position();
    // Only x is spread: an end point at x = 10 with endPosMinX = 15 gives goals from -5 to 25.
    const Vector3 goal{Random::Range(end.x - endPosMinX, end.x + endPosMinX), end.y, end.z};
    if (auto* agent = copy->Get<NavAgent>()) agent->SetDestination(goal);
    if (auto* animator = copy->Get<Animator>()) animator->Play(NpcEnemy::kRunWithGun);
    if (auto* enemy = copy->Get<NpcEnemy>()) {
        // This number comes from the point's data, not from its place in the list, so the two must
        // agree for SpawnPoint to return the same entry.
        enemy->enemySpawnPos = point.enemySpawnNumber;
        enemy->npcEndPosition = goal;
    }
    copy->GetTransform().SetParent(&GetTransform(), true);
    return copy;
}

void EnemySpawnScript::SetSpawnEnemyFun(int enemySpawnCount) {
    if (enemySpawnInformation.empty() || spawnEnemy.empty()) {
        Log::Error("EnemySpawnScript: no spawn point or template to spawn from");
        return;
    }
    spawnEnemyNumber = 0;
    for (int i = 0; i < enemySpawnCount; ++i) SpawnCopy(spawnEnemy.front(), enemySpawnInformation.front());
}

void EnemySpawnScript::SetTimeValue(float _value) {
    Time::SetScale(_value);
}

EnemySpawnInformation* EnemySpawnScript::SpawnPoint(int index) {
    if (index < 0 || index >= static_cast<int>(enemySpawnInformation.size())) {
        Log::Error("EnemySpawnScript: there is no spawn point " + Format::Int(index));
        return nullptr;
    }
    // The pointer refers into the vector and becomes invalid if the list is reallocated, so it
    // should not be kept.
    return &enemySpawnInformation[static_cast<size_t>(index)];
}

}  // namespace drillmoor
