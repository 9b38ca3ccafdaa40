#pragma once
// What the shooting levels are built from: the shots' templates, the player's gun on the level's aim rig,
// range targets that shatter, and the backstop that takes the misses.

#include <functional>
#include <string>
#include <vector>

#include "core/camera_movement.h"
#include "platform/engine.h"
#include "scenes/level_frame.h"
#include "shooting/player_shooting.h"
#include "shooting/water_malon.h"

namespace drillmoor {

namespace resource {
inline constexpr const char* kShotTrail = "Shots/Trail";
inline constexpr const char* kMissile = "Shots/Missile";
inline constexpr const char* kScorePopUp = "PopUps/Score";
inline constexpr const char* kHeadShotPopUp = "PopUps/HeadShot";
inline constexpr const char* kBulletHole = "Marks/BulletHole";
inline constexpr const char* kHitSpark = "Effects/HitSpark";
inline constexpr const char* kRangeTarget = "Range/Target";
inline constexpr const char* kRangeInnocent = "Range/Innocent";
inline constexpr const char* kShotClip = "Audio/Shot";
inline constexpr const char* kReloadClip = "Audio/Reload";
inline constexpr const char* kGlassClip = "Audio/GlassBreak";
inline constexpr const char* kLockToneClip = "Audio/LockTone";
inline constexpr const char* kRobotAnimator = "Animator/Robot";
inline constexpr const char* kInstructorAnimator = "Animator/RangeInstructor";
}  // namespace resource

// The layers the gun's casts look at.
inline constexpr int kTargetLayer = 7;
inline constexpr int kBreakableLayer = 20;

// The shots' templates, the range's targets and the guns' sounds.
void AddShootingResources(engine::BuildList& builds);

struct GunSetup {
    std::string name = "gun";  // of the gun's model, which holds the gun
    Guntype guntype = Guntype::Pistol;
    FireMode aimType = FireMode::Tap;
    StageType stageType = StageType::Manual;
    float yawLimit = 20;  // degrees the aim may leave the middle, either side
    float pitchLimit = 8;
};

// A gun on the rig of the level's first camera, which a drag turns (the first gun puts the rig there, its
// drag switched off): it aims through the HUD's crosshair and fires the pooled trail from its muzzle.
PlayerShooting& MountGun(const LevelFrame& level, const GunSetup& setup);

// A mounted gun held until the level starts, when the crosshair shows and the aim and the trigger come free.
// The first one is the level's active gun.
PlayerShooting& GunOnRig(const LevelFrame& level, const GunSetup& setup);

// The drag that turns the level's guns (there once the first gun is on).
CameraMovement& AimRig(const LevelFrame& level);

// A timed list of one step: `call` after `seconds`.
std::vector<DelayEvent> After(float seconds, engine::Behaviour* target, std::function<void()> call);

// A target box on the target layer that shatters into two pieces when shot, tagged as given.
WaterMalon& RangeTarget(const std::string& name, engine::Vector3 at, const std::string& tag = "ManualTarget",
                        engine::GameObject* parent = nullptr);

// A sand bank behind the range on the target layer: a shot that misses every target hits it and is spent.
engine::GameObject& Backstop(engine::Vector3 at, engine::Vector3 size);

}  // namespace drillmoor
