/*
 * Supplies what the enemy levels share: the soldier's animator, his bullet and rocket, a soldier
 * put together from parts, and the player's gun with its cover. The resources are registered under
 * fixed names, and EnemySoldier asks for the animator and the bullet by those names, so they have
 * to be registered before a soldier is made. OnLine gives ground points along a line of fire, and
 * LinesOfFireGun sets up the aim and the banks that stop shots on those lines.
 */
#include "scenes/enemy_kit.h"

#include <cmath>

#include "scenes/range_kit.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

// Takes the state to leave as well as the one to enter, so a trigger works only from the states
// listed for it.
AnimatorTransition On(const char* trigger, const char* from, const char* to) {
    return {.from = from, .to = to, .when = AnimatorCondition::Trigger(trigger)};
}

// Triggers move a living soldier only: no trigger leads out of a death.
AnimatorController EnemySoldierController() {
    AnimatorController controller{.name = "EnemySoldier"};
    for (const char* looping : {"Idle", "aim idle", "Walk", "SitAndShoot", "RunWithGun", "AlertLoop",
                                "shooting side", "shooting up", "peek left", "peek right"})
        controller.states.push_back({.name = looping, .length = 1, .loop = true});
    for (const char* once : {"GetShot", "Alert", "ShieldAttack", "HeadShotDead", "FrontDeath",
                             "Death backwards", "Dead", "KneelDeath", "ParachuteFail"})
        controller.states.push_back({.name = once, .length = 0.8f});
    // GetShot and the deaths other than ParachuteFail have no transition leading in, so they have
    // to be entered by state name. GetShot is the only state left without a trigger, once it has
    // played through.
    controller.transitions = {
        On("Left", "Idle", "peek left"),
        On("Right", "Idle", "peek right"),
        On("Idle", "peek left", "Idle"),
        On("Idle", "peek right", "Idle"),
        On("Idle", "Walk", "Idle"),
        On("Walk", "Idle", "Walk"),
        On("Walk", "aim idle", "Walk"),
        On("Shoot", "Idle", "aim idle"),
        On("Shoot", "Walk", "aim idle"),
        On("Shoot", "Alert", "aim idle"),
        On("Shoot", "AlertLoop", "aim idle"),
        On("Alert", "Idle", "Alert"),
        On("Alert", "Walk", "Alert"),
        On("AlertLoop", "Idle", "AlertLoop"),
        On("AlertLoop", "Walk", "AlertLoop"),
        On("ParachuteFail", "Idle", "ParachuteFail"),
        // A wounded soldier takes aim again.
        {.from = "GetShot", .to = "aim idle", .exitTime = 1},
    };
    return controller;
}

GameObject* EnemyBullet() {
    GameObject* round = GameObject::Create("enemyBullet");
    round->Add<TrailRenderer>()->time = 0.05f;
    return round;
}

// The fire routine's rocket: it flies for a second and is gone soon after.
GameObject* EnemyRocket() {
    GameObject* rocket = GameObject::Create("enemyRocket");
    rocket->Add<TrailRenderer>()->time = 0.3f;
    // The timer is set inside the maker, so every rocket made by it carries its own 1.5 seconds.
    Destroy(rocket, 1.5f);
    return rocket;
}

}  // namespace

void AddEnemyResources(BuildList& builds) {
    builds.AddResource(resource::kEnemySoldierAnimator, EnemySoldierController());
    builds.AddTemplate(resource::kEnemyBullet, EnemyBullet);
    builds.AddTemplate(resource::kEnemyRocket, EnemyRocket);
}

// Yaw 0 is straight ahead along +z and a positive yaw turns towards +x: OnLine(20, 10) gives about
// (3.42, 0, 9.40).
Vector3 OnLine(float yaw, float distance) {
    const float radians = yaw * 3.14159265f / 180;
    return {distance * std::sin(radians), 0, distance * std::cos(radians)};
}

NpcEnemy& EnemySoldier(const std::string& name, Vector3 at, Vector3 facing, GameObject* parent) {
    GameObject& body = Prop(name, at, parent);
    body.tag = "ManualTarget";
    body.layer = kTargetLayer;
    // The target takes the soldier's own height, so he turns about the vertical only and stays
    // upright even when the eye is higher or lower.
    body.GetTransform().LookAt({facing.x, at.y, facing.z});
    auto* capsule = body.Add<CapsuleCollider>();
    capsule->center = {0, 1, 0};
    auto* enemy = body.Add<NpcEnemy>();
    enemy->npcCollider = capsule;
    enemy->anim = body.Add<Animator>();
    enemy->anim->SetController(resource::kEnemySoldierAnimator);
    Shown(name + "Model", at, {"EnemyUniform"}, &body);
    GameObject& muzzle = Prop(name + "Muzzle", {}, &body);
    // Set as a local position after the body has turned, so the muzzle is in front of him
    // whichever way he faces.
    muzzle.GetTransform().SetLocalPosition({0.2f, 1.4f, 0.6f});
    enemy->spawnPosition = &muzzle.GetTransform();
    enemy->shootingParticle = &Effect(name + "Flash", {}, 0.05f, &muzzle);
    enemy->shootingParticle->GetTransform().SetLocalPosition({});
    enemy->objectToInstantiate = Templates::Find(resource::kEnemyBullet);
    enemy->hitParticle = Templates::Find(resource::kHitSpark);
    enemy->gunAudio = &Sound(name + "Gun", resource::kShotClip, &body);
    enemy->blood = &Effect(name + "Blood", {}, 0.5f, &body);
    enemy->blood->GetTransform().SetLocalPosition({0, 1.2f, 0});
    enemy->delayInShoot = 0.3f;
    GameObject& head = Prop(name + "Head", {}, &body);
    head.GetTransform().SetLocalPosition({0, kSoldierHeadLine, 0});
    enemy->headPos = &head.GetTransform();
    return *enemy;
}

// The eye is at 1.6 and the head line at 1.7, so for a soldier on the ground a level shot passes
// below the line. At a distance of 10 a head shot needs more than about 0.57 degrees of pitch,
// which the default limit of 0 does not give.
PlayerShooting& LinesOfFireGun(const LevelFrame& level, int targets, float headShotPitch) {
    PlayerShooting& gun = GunOnRig(
        level, {.guntype = Guntype::Riffle, .yawLimit = kLineOfFireYaw, .pitchLimit = headShotPitch});
    AimRig(level).XRotationClamp = 0;
    gun.totalTargetsToShoot = targets;
    gun.totalBulletToShoot = 40;
    gun.gunDelay = 0.3f;
    gun.HeadShot = true;
    gun.showTargetsLeft = true;
    // A bank like the range's, on the layer the player's own shots pass through; high enough for shots from
    // a truck bed or a roof.
    GameObject& cover = Backstop({0, 1.75f, 1.5f}, {4, 3.5f, 0.3f});
    cover.name = "playerCover";
    cover.layer = kPlayerCoverLayer;
    // At z = 50 the outer lines are about 18 to either side, well within the bank's 40. Its top is
    // 10 above the eye, enough for a pitch of about 10 degrees.
    Backstop({0, kLinesEyeHeight, 50}, {80, 20, 1});
    return gun;
}

}  // namespace drillmoor
