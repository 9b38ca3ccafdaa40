/*
 * Supplies what the vehicle, grenade and air strike levels share, in two ways. AddStrikeResources
 * registers clips, the thrower's animator and template factories under the resource keys, while
 * EnemyVehicle and Soldier put finished objects straight into the scene. The two sides meet at
 * kStrikeTargetLayer: vehicles and soldiers stand on it, and the grenade's mask holds that layer
 * alone. The grenade finds its blast and sound through the same keys, so it depends on those
 * entries being registered.
 */
#include "scenes/strike_kit.h"

#include "scenes/world_builder.h"
#include "shooting/decrease_velocity.h"
#include "shooting/npc_enemy.h"

namespace drillmoor {

using namespace engine;

namespace {

// Has no collider, rigidbody or mover of its own: flight and impact are up to the code that spawns
// it.
GameObject* Shell(const char* name) {
    GameObject* shell = GameObject::Create(name);
    shell->Add<MeshRenderer>()->SetMaterial(std::make_shared<Material>("Shell"));
    shell->Add<TrailRenderer>()->time = 0.3f;
    // Body, fins and the flame an arcing shell puts out when it lands.
    for (const char* part : {"shellBody", "shellFins", "shellFlame"}) GameObject::Create(part, shell);
    return shell;
}

GameObject* Grenade() {
    GameObject* grenade = GameObject::Create("thrownGrenade");
    grenade->Add<MeshRenderer>()->SetMaterial(std::make_shared<Material>("Grenade"));
    grenade->Add<SphereCollider>()->radius = 0.15f;
    auto* body = grenade->Add<Rigidbody>();
    body->mass = 0.4f;
    auto* blast = grenade->Add<DecreaseVelocity>();
    blast->myRigidbody = body;
    blast->rotateObject = true;
    blast->explosionTimer = 1;
    blast->velocityFactor = 0.5f;
    blast->nadeRange = 2;
    // Only this layer is in the mask, so a new kind of target has to be put on kStrikeTargetLayer
    // to be reached; kMapLayer is left out.
    blast->mask = Layers::Bit(kStrikeTargetLayer);
    blast->explosionForce = 400;
    blast->upForce = 1;
    blast->explosion = Templates::Find(resource::kBlast);
    blast->audioSource = grenade->Add<AudioSource>();
    blast->explosionSfx = Resources::Find<AudioClip>(resource::kExplosionClip);
    return grenade;
}

GameObject* Bomb() {
    GameObject* bomb = GameObject::Create("bomb");
    Sound("bombBang", resource::kExplosionClip, bomb);
    GameObject::Create("bombCasing", bomb);
    GameObject::Create("bombFins", bomb);
    return bomb;
}

GameObject* Blast() {
    GameObject* blast = GameObject::Create("blast");
    auto* effect = blast->Add<ParticleSystem>();
    effect->duration = 1;
    // The lifetime runs from creation and outlasts the one-second effect by 0.2 s. If duration
    // grows, this delay must grow too or the effect is cut off.
    Destroy(blast, 1.2f);
    return blast;
}

}  // namespace

void AddStrikeResources(BuildList& builds) {
    builds.AddResource(resource::kExplosionClip, AudioClip{"Explosion", 1.5f});
    builds.AddResource(resource::kRotorClip, AudioClip{"Rotor", 3});
    builds.AddResource(resource::kEngineClip, AudioClip{"Engine", 4});
    // The only transition is Throw back to Idle at the end of the clip. Nothing here leads into
    // RemovePin or Throw, so code has to start them, and the event's method name must match the
    // handler's spelling exactly.
    builds.AddResource(resource::kThrowerAnimator,
                       AnimatorController{.name = "GrenadeThrower",
                                          .states = {{.name = "Idle", .length = 2, .loop = true},
                                                     {.name = "RemovePin", .length = 0.4f},
                                                     {.name = "Throw",
                                                      .length = 0.8f,
                                                      .events = {{.time = 0.3f, .method = "ThrowGrenade"}}}},
                                          .transitions = {{.from = "Throw", .to = "Idle", .exitTime = 1}}});
    builds.AddTemplate(resource::kTankShell, [] { return Shell("tankShell"); });
    builds.AddTemplate(resource::kGunshipShell, [] { return Shell("gunshipShell"); });
    builds.AddTemplate(resource::kGrenade, Grenade);
    builds.AddTemplate(resource::kBomb, Bomb);
    builds.AddTemplate(resource::kBlast, Blast);
    // The same effect and lifetime as the blast, under its own name and key.
    builds.AddTemplate(resource::kPropBurst, [] {
        GameObject* burst = Blast();
        burst->name = "propBurst";
        return burst;
    });
}

Vehicle& EnemyVehicle(const VehicleSetup& setup, GameObject* parent) {
    GameObject& body = Shown(setup.name, setup.at, {"VehicleBody"}, parent).Owner();
    body.tag = "ManualTarget";  // one of the gun's targets
    body.layer = kStrikeTargetLayer;
    body.Add<BoxCollider>()->size = {2, 1.5f, 3};
    // The order matters: the cover has to be the third child, the one hidden when a vehicle
    // without pieces goes. The pieces are therefore added after these three.
    for (const char* child : {"Cab", "Wheels", "Cover"}) Prop(setup.name + child, setup.at, &body);
    auto* vehicle = body.Add<Vehicle>();
    vehicle->vehicleType = setup.type;
    vehicle->noOfBulletToDestroy = setup.hits;
    vehicle->meshRenderer = body.Get<MeshRenderer>();
    vehicle->flash = true;
    vehicle->shake = true;
    // Even pieces sit 0.6 to the left and odd ones 0.6 to the right, so pieces 0 and 2 share a
    // place. With pieces at 0 the loop is skipped and afterDestroy stays empty.
    for (int i = 0; i < setup.pieces; ++i) {
        GameObject& piece = Shown(setup.name + "Piece" + std::to_string(i),
                                  setup.at + Vector3{i % 2 ? 0.6f : -0.6f, 0.5f, 0}, {"VehiclePart"}, &body)
                                .Owner();
        // Off while the piece is still part of the vehicle, so that the body's own box is the one
        // that takes the hits.
        piece.Add<BoxCollider>()->SetEnabled(false);
        auto* rigid = piece.Add<Rigidbody>();
        rigid->isKinematic = true;
        rigid->useGravity = false;
        vehicle->afterDestroy.push_back(rigid);
    }
    return *vehicle;
}

GameObject& Soldier(const std::string& name, Vector3 at, GameObject* parent) {
    GameObject& soldier = Shown(name, at, {"Uniform"}, parent).Owner();
    soldier.tag = "NPC";
    soldier.layer = kStrikeTargetLayer;
    soldier.Add<CapsuleCollider>();
    soldier.Add<Animator>();
    soldier.Add<NpcEnemy>();
    return soldier;
}

}  // namespace drillmoor
