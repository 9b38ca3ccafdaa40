#pragma once
// A stream of enemy soldiers running in on the navigation mesh: copies of the enemy templates appear at
// random spawn points, one a frame while spawning is on, and head for a random point near their spawn
// point's end point. Each spawn point caps how many of its copies are alive at once and how many it makes in
// the level; the spawner switches itself off after its total and a death switches it on again when its
// spawn point's live count is low enough.
//
// The copies do not get the spawner from it: a template carries its own reference to the spawner, so that
// its copies stop near their end point and report their deaths here (NpcEnemy).

#include <vector>

#include "core/drillmoor.h"
#include "platform/scenes.h"

namespace drillmoor {

class PlayerShooting;

struct EnemySpawnInformation {
    bool canSpawnEnemy = true;  // cleared at the lifetime cap
    Ref<Transform> enemySpawnPos;
    Ref<Transform> enemyEndPos;
    int numberOfEnemyToSpawn = 0;  // alive at once; also its share of the spawner's total
    int enemySpawned = 0;          // alive now
    int enemySpawnNumber = 0;      // its own index in the list, which its copies carry
    int respawnAfter = 0;          // a death leaving this many alive or fewer switches spawning on
    int totalEnemyitCanSpawn = 0;  // in the whole level
    int ememySpawnedTillNow = 0;
};

class EnemySpawnScript : public Behaviour {
  public:
    bool spawnEnemyBool = true;
    bool addSpawnEnemyIntoTargetToShootInPlayerShooting = false;
    std::vector<EnemySpawnInformation> enemySpawnInformation;
    Ref<PlayerShooting> shootingScript;
    std::vector<Template> spawnEnemy;
    Ref<Transform> playerPos;  // stopped copies face it
    int spawnPositionNumber = 0;
    int spawnEnemyNumber = 0;
    int totalEnemyHaveToSpawn = 0;
    int enemyAlreadySpawn = 0;
    float endPosMinX = 15;

    void OnActivated() override;
    void OnFrame() override;

    // `enemySpawnCount` copies of the first template at the first spawn point, at once, outside every count.
    void SetSpawnEnemyFun(int enemySpawnCount);
    void SetTimeValue(float _value);

    // Spawn point `index` of the list, or nullptr (logged) when there is none.
    EnemySpawnInformation* SpawnPoint(int index);

  private:
    // The spawn point of this frame's draw, or nullptr when there is none to spawn at this frame.
    EnemySpawnInformation* PickSpawnPoint();
    GameObject* SpawnCopy(const Template& what, const EnemySpawnInformation& point);
};

}  // namespace drillmoor
