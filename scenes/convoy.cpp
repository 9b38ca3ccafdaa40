#include "scenes/range_kit.h"
#include "scenes/strike_kit.h"
#include "scenes/strike_levels.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"
#include "shooting/decrease_velocity.h"
#include "shooting/flipedtarget.h"
#include "shooting/van.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr float kEyeHeight = 1.6f;
constexpr int kVehicles = 4;

// The van at the head of the column: the second hit opens it on a soldier.
void LeadVan(UIManager& hud) {
    Vehicle& van =
        EnemyVehicle({.name = "van", .at = {0, kEyeHeight, 10}, .type = VehicleType::Van, .hits = 3});
    auto* doors = van.Owner().Add<Van>();
    doors->audio = &Sound("vanDoor", resource::kEngineClip, &van.Owner());
    doors->delay = 0.2f;
    GameObject& soldier = Soldier("vanSoldier", {1.5f, 0, 10});
    soldier.SetActive(false);
    doors->enemy = &soldier;
    van.OnHalfHealth.Add(doors, [doors, &hud] {
        doors->PlayAudio();
        doors->RevealEnemy();
        hud.ShowTutorial(true, "The van opens: a soldier inside!");
    });
}

// An old car by the road: it bursts from behind and its wreck drops to the plain layer.
void RustedCar() {
    Vehicle& car = EnemyVehicle({.name = "rustedCar",
                                 .at = {0, kEyeHeight, 16},
                                 .type = VehicleType::rustedCar,
                                 .hits = 2,
                                 .pieces = 2});
    car.vehicleColor = {0.3f, 0.2f, 0.1f, 1};
    car.applyDownForce = true;
}

// A jeep that drives in from the side to its mark in the column once the level starts.
Vehicle& Jeep(UIManager& hud) {
    Vehicle& jeep = EnemyVehicle(
        {.name = "jeep", .at = {12, kEyeHeight, 22}, .type = VehicleType::Jeep, .hits = 3, .pieces = 2});
    jeep.speed = 2;
    jeep.targetObject = &Prop("jeepMark", {0, kEyeHeight, 22});
    jeep.EndEvents.Add(&hud, [&hud] { hud.ShowTutorial(true, "Hold fire down the column"); });
    return jeep;
}

// The tank at the tail: it patrols to and fro, turns its turret on the player, fires a missile every 1.5 s
// and shows its health bar from the first hit.
Vehicle& Tank(const LevelFrame& level, GameObject& player) {
    Vehicle& tank = EnemyVehicle(
        {.name = "tank", .at = {0, kEyeHeight, 30}, .type = VehicleType::Tank, .hits = 8, .pieces = 2});
    tank.speed = 3;
    tank.targetObject = &Prop("tankPatrolEnd", {0, kEyeHeight, 34});
    tank.topPart = &Prop("turret", {0, kEyeHeight + 1, 30}, &tank.Owner());
    tank.targetToLookAt = &player;
    tank.missile = Templates::Find(resource::kTankShell);
    tank.missilePosition = &Prop("missilePosition", {0, kEyeHeight + 1, 28.5f}, &tank.Owner());
    tank.missileSpeed = 1;
    tank.missileFireRate = 1.5f;
    tank.tackFire = Resources::Find<AudioClip>(resource::kExplosionClip);
    tank.Owner().Add<AudioSource>();
    tank.activeCamera = level.cameras.cameras.front();
    tank.explosionAudio = &Sound("tankExplosion", resource::kExplosionClip, &tank.Owner());
    UiBuilder ui;
    GameObject& bar = Hidden(ui.Picture("tankHealthBar", {540, 1400, 400, 40}));
    tank.healthBar = &bar;
    tank.fillImage = ui.Picture("tankHealthFill", {540, 1400, 400, 40}, &bar).Get<Image>();
    level.game.tankSmoke = &Effect("tankSmoke", {0, kEyeHeight, 1}, 2);
    return tank;
}

// A fuel barrel at the head of the road: a shot sets it off and its blast downs the soldier guarding it.
void ExplosiveBarrel() {
    GameObject& barrel = Shown("fuelBarrel", {0, kEyeHeight, 7}, {"Barrel"}).Owner();
    barrel.layer = kTargetLayer;
    barrel.Add<BoxCollider>();
    auto* blast = barrel.Add<DecreaseVelocity>();
    blast->IsAExternalObject = true;
    blast->nadeRange = 3;
    blast->mask = Layers::Bit(kStrikeTargetLayer);
    blast->explosionForce = 300;
    blast->explosion = Templates::Find(resource::kBlast);
    blast->audioSource = barrel.Add<AudioSource>();
    blast->explosionSfx = Resources::Find<AudioClip>(resource::kExplosionClip);
    // The shot reaches it as a target that only reports the hit.
    auto* hit = barrel.Add<Flipedtarget>();
    hit->isRobot = true;
    hit->OverrriadeUIManagerFlipTargetBool = true;
    hit->OnGetShotEvent.Add(blast, &DecreaseVelocity::OnGetShot);
    Soldier("barrelGuard", {2, kEyeHeight, 8});
}

}  // namespace

void BuildConvoy() {
    const LevelFrame level =
        BuildLevelFrame({.progressSteps = kVehicles, .cameras = {{{0, kEyeHeight, 0}, {0, kEyeHeight, 20}}}});
    Prop("convoyRoad", {0, 0, 20});
    GameObject& player = Prop("playerPosition", {0, kEyeHeight, 0});
    PlayerShooting& gun = GunOnRig(level, {.guntype = Guntype::M16, .aimType = FireMode::Hold});
    gun.hasVehicalScript = true;
    gun.totalTargetsToShoot = kVehicles;
    gun.totalBulletToShoot = 300;
    gun.gunDelay = 0.1f;
    UIManager& hud = level.hud;
    LeadVan(hud);
    RustedCar();
    Vehicle& jeep = Jeep(hud);
    Vehicle& tank = Tank(level, player);
    ExplosiveBarrel();
    Backstop({0, kEyeHeight, 45}, {40, 12, 1});
    level.start.EndEvents.Add(&tank, [&jeep, &tank] {
        jeep.MoveToTarget();
        tank.TankMovement();
        tank.EnableMissileFire();
    });
}

}  // namespace drillmoor
