#pragma once
// What the enemy levels are built from: the enemy soldier's animator and bullet, a soldier standing ready to
// be shot at with his muzzle, flash, sound, blood and head line, and the player's cover, which his shots hit.

#include <string>

#include "platform/engine.h"
#include "shooting/npc_enemy.h"

namespace drillmoor {

namespace resource {
inline constexpr const char* kEnemySoldierAnimator = "Animator/EnemySoldier";
inline constexpr const char* kEnemyBullet = "Shots/EnemyBullet";
inline constexpr const char* kEnemyRocket = "Shots/EnemyRocket";
}  // namespace resource

// The layer the player's cover stands on (enemy shots also hit the target layer).
inline constexpr int kPlayerCoverLayer = 3;
// The soldier's head line and height: a shot above the line is a head shot.
inline constexpr float kSoldierHeadLine = 1.7f;

void AddEnemyResources(engine::BuildList& builds);

// A point on the ground `distance` out from the origin along the line turned `yaw` degrees from +z.
engine::Vector3 OnLine(float yaw, float distance);

// A soldier on the target layer at `at` (under `parent` when given), turned to face `facing` on the level.
NpcEnemy& EnemySoldier(const std::string& name, engine::Vector3 at, engine::Vector3 facing,
                       engine::GameObject* parent = nullptr);

// The sandbags before the player's eye: the target of every enemy shot, and no obstacle to the player's own.
engine::GameObject& PlayerCover(engine::Vector3 at, engine::Vector3 size);

}  // namespace drillmoor
