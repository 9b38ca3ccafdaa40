#pragma once
// What the enemy levels are built from: the enemy soldier's animator and bullet, a soldier standing ready to
// be shot at with his muzzle, flash, sound, blood and head line, and the player's cover, which his shots hit.

#include <string>

#include "platform/engine.h"
#include "scenes/level_frame.h"
#include "shooting/npc_enemy.h"
#include "shooting/player_shooting.h"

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

// The enemy levels are fought from an eye at the origin along three lines of fire: straight ahead and
// kLineOfFireYaw degrees either side, where the aim stops, so that a drag across the screen lands on a line.
inline constexpr float kLinesEyeHeight = 1.6f;
inline constexpr float kLineOfFireYaw = 20;
inline const engine::Vector3 kLinesEye{0, kLinesEyeHeight, 0};

// The level's rifle on the aim rig, to take `targets` as a manual stage with the targets left on the HUD: its
// aim turns to the lines of fire and up by `headShotPitch` degrees (never below straight ahead). Before the
// eye the sandbags that every enemy shot hits and the player's own pass through; a bank far behind takes the
// misses.
PlayerShooting& LinesOfFireGun(const LevelFrame& level, int targets, float headShotPitch = 0);

}  // namespace drillmoor
