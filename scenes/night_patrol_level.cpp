/*
 * Builds a scene in which a recruit walks a straight path past two sweeping guards towards a
 * soldier beyond its end, with a shoot-out wired in beside the walk. BuildNightPatrol makes the
 * gun and the aim rig first, because the StealthManager is given pointers to both, then calls
 * Guard once for each guard to append to that manager's lists. The walk stays disabled until the
 * start sequence fires EndEvents, whose handler turns the gun, the aim and the crosshair off and
 * the walk on.
 */
#include <string>
#include <vector>

#include "platform/bezier_path.h"
#include "scenes/enemy_kit.h"
#include "scenes/range_kit.h"
#include "scenes/stealth_levels.h"
#include "scenes/world_builder.h"
#include "shooting/field_of_view.h"
#include "shooting/stealth_manager.h"
#include "shooting/stealth_watcher.h"

namespace drillmoor {

using namespace engine;

namespace {

// The sneaking recruit: "Sneak" crouches him, "Stab" and "Idle" are played.
const AnimatorController kStealthSoldierAnimator{
    .name = "StealthSoldier",
    .states = {{.name = "Idle", .length = 2, .loop = true},
               {.name = "Crouch", .length = 1, .loop = true},
               {.name = "Stab", .length = 0.8f}},
    .transitions = {{.from = "Idle", .to = "Crouch", .when = AnimatorCondition::BoolIs("Sneak", true)},
                    {.from = "Crouch", .to = "Idle", .when = AnimatorCondition::BoolIs("Sneak", false)},
                    {.from = "Stab", .to = "Idle", .exitTime = 1}}};

// With no transitions listed, nothing in the controller leads from Idle to NormalDeath or back;
// that change has to be played from code.
const AnimatorController kGuardAnimator{
    .name = "Guard",
    .states = {{.name = "Idle", .length = 2, .loop = true}, {.name = "NormalDeath", .length = 1}}};

constexpr float kPathLength = 30;
constexpr float kEndSoldierAt = 34;
constexpr float kEyeHeight = 1.6f;
constexpr int kSoldierLayer = 13;
constexpr int kWallLayer = 14;
constexpr int kGuards = 2;
// Fractions of the path, rising in walking order: times kPathLength they put the guards at z = 12
// and z = 21.
const float kGuardPoints[kGuards] = {0.4f, 0.7f};

// The recruit's body, which the guards' cones look for.
Animator& StealthSoldier() {
    GameObject& soldier = Prop("stealthSoldier", {});
    auto* animator = soldier.Add<Animator>();
    animator->SetController(&kStealthSoldierAnimator);
    Shown("stealthSoldierModel", {}, {"RecruitUniform"}, &soldier);
    GameObject& body = Prop("stealthSoldierBody", {0, 1, 0}, &soldier);
    // The layer belongs on the child that carries the collider, as the guards' targetMask selects
    // by this layer.
    body.layer = kSoldierLayer;
    body.Add<CapsuleCollider>()->center = {};
    return *animator;
}

// A guard beside the path at his stab point, sweeping his cone between looking back down the path and
// looking away from it; a wall on his far side cuts his cone short.
StealthWatcher& Guard(int k, StealthManager& walk, float pause) {
    const float z = kGuardPoints[k] * kPathLength;
    GameObject& guard = Prop("guard" + std::to_string(k), {1, 0, z});
    guard.Add<Animator>()->SetController(&kGuardAnimator);
    Shown("guardModel" + std::to_string(k), {1, 0, z}, {"EnemyUniform"}, &guard);
    GameObject& view = Prop("guardVision" + std::to_string(k), {1, 1, z}, &guard);
    // Yaw 180 is also the sweep's leftMax, so the cone starts at one end of its swing.
    view.GetTransform().SetEulerAngles({0, 180, 0});
    auto* cone = view.Add<FieldOfView>();
    cone->stealthManager = &walk;
    cone->viewRadius = 8;
    cone->viewAngle = 60;
    cone->meshResolution = 1;
    cone->edgeResolveIterations = 4;
    cone->edgeDstThreshold = 0.5f;
    cone->targetMask = 1u << kSoldierLayer;
    cone->obstacleMask = 1u << kWallLayer;
    cone->viewMeshFilter = view.Add<MeshRenderer>();
    GameObject& wall = Shown("guardWall" + std::to_string(k), {5, 1, z - 2}, {"Concrete"}).Owner();
    wall.layer = kWallLayer;
    wall.GetTransform().SetLocalScale({0.4f, 2, 6});
    wall.Add<BoxCollider>();
    auto* sweep = guard.Add<StealthWatcher>();
    sweep->objectToRotate = &view;
    sweep->leftMax = 180;  // back down the path
    sweep->rightMax = 90;  // away from it
    sweep->delay = pause;
    sweep->rotationSpeed = 1.5f;
    // The three lists run in parallel: entry k of each belongs to guard k, so they are filled
    // together and in path order.
    walk.stealthWatcher.push_back(sweep);
    walk.visionGameobject.push_back(&view);
    walk.enemyEndPoint.push_back(kGuardPoints[k]);
    return *sweep;
}

}  // namespace

void BuildNightPatrol() {
    // Camera 0 is the shoot-out's eye on the aim rig, camera 1 the walk's view from above.
    const LevelFrame level = BuildLevelFrame(
        {.progressSteps = 1,
         .cameras = {{{0, kEyeHeight, 10}, {0, kEyeHeight, kEndSoldierAt}}, {{-8, 12, 6}, {0, 0, 16}}}});
    Backstop({0, kEyeHeight, 50}, {40, 20, 1});
    GameObject& eye = *level.cameras.cameras[0];
    GameObject& overhead = *level.cameras.cameras[1];
    eye.SetActive(false);
    overhead.SetActive(true);

    PlayerShooting& gun = GunOnRig(level, {.guntype = Guntype::Riffle});
    gun.totalTargetsToShoot = 1;
    gun.totalBulletToShoot = 20;
    gun.playerCrossHair = level.hud.crossHair;
    eye.Add<VirtualCamera>();
    CameraMovement& aim = AimRig(level);

    GameObject& walkObject = Prop("stealthWalk", {});
    auto* walk = walkObject.Add<StealthManager>();
    walk->shootingScript = &gun;
    gun.stealthManager = walk;
    walk->aimingScript = &aim;
    // Has to equal the number of Guard calls below: a third guard needs kGuards raised, a fraction
    // in kGuardPoints and a call of his own.
    walk->totalEnemy = kGuards;
    walk->characterMovement = &StealthSoldier();
    walk->speed = 0.1f;
    walk->originalCamera = &overhead;
    walk->shootingCamera = &eye;
    walk->gunHolder = &Shown("gunHolder", {}, {"GunBody"}, &aim.Owner()).Owner();
    walk->gunHolder->GetTransform().SetLocalPosition({-0.25f, -0.3f, 0.6f});
    walk->gunHolder->SetActive(false);
    auto* path = Prop("walkingPath", {}).Add<BezierPath>();
    // Evenly spaced control points on a line make a cubic Bezier run evenly, z = 30t, so fraction
    // 0.4 falls at z = 12, level with guard 0. Uneven spacing would part the stab fractions from
    // the guards' places.
    path->SetPoints({{0, 0, 0}, {0, 0, kPathLength / 3}, {0, 0, 2 * kPathLength / 3}, {0, 0, kPathLength}});
    walk->walkingPath = path;
    walk->showTutorial = true;
    Guard(0, *walk, 1.5f);
    Guard(1, *walk, 2);

    // The last argument is the position of camera 0, so the two are moved together.
    NpcEnemy& sentry = EnemySoldier("endSoldier", {0, 0, kEndSoldierAt}, {0, kEyeHeight, 10});
    sentry.SetEnabled(false);
    walk->endPoint = &sentry.GetTransform();
    walk->SetEnabled(false);  // until the level starts: the start tap is no step

    UIManager& hud = level.hud;
    // The handler captures hud and not level, which is a local of this function and gone by the
    // time the event fires.
    level.start.EndEvents.Add(walk, [walk, &gun, &aim, &hud] {
        gun.SetEnabled(false);  // out only in a shoot-out, once its first frame is run
        aim.SetEnabled(false);
        hud.crossHair->SetActive(false);
        walk->SetEnabled(true);
    });
}

}  // namespace drillmoor
