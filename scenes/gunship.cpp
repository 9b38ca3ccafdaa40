/*
 * Builds a level in which one gunship flies into view and has to be brought down with a gun
 * holding three bullets. BuildGunship sets up the camera, gun and bullet row, then has Gunship
 * assemble the helicopter from a hull and the parts parented to it. The approach begins when the
 * level start's EndEvents fire, and the gun's successEvent brings up the closing message.
 */
#include <string>

#include "scenes/gun_hud.h"
#include "scenes/range_kit.h"
#include "scenes/strike_kit.h"
#include "scenes/strike_levels.h"
#include "scenes/world_builder.h"
#include "shooting/bazooka_helicopter_movement.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr float kEyeHeight = 1.6f;
// Feeds both the gun's bullet total and the number of icons in the panel, which have to agree
// because the gun turns an icon off per shot.
constexpr int kShots = 3;
// Used both as the camera's aim and as the gunship's end position, so the hull, built at x 25 with
// the same height and depth, ends in the middle of the view.
const Vector3 kHover{0, 8, 30};

// The gunship: its hull on the target layer, the crew aboard, the pieces it breaks into and its fires.
BazookaHelicopterMovement& Gunship() {
    GameObject& hull = Shown("gunship", {25, 8, 30}, {"GunshipHull"}).Owner();
    hull.tag = "ManualTarget";
    hull.layer = kTargetLayer;
    hull.Add<BoxCollider>()->size = {4, 2, 6};
    auto* gunship = hull.Add<BazookaHelicopterMovement>();
    gunship->planeAnimator = hull.Add<Animator>();
    gunship->planeAnimator->SetEnabled(false);
    gunship->helicopterMesh.push_back(hull.Get<MeshRenderer>());
    gunship->waitForcall = true;
    gunship->IfYouCanShoot = false;
    // Has no parent, unlike the launcher below: as a child of the hull, the destination would move
    // along with the gunship.
    gunship->endPositionInsideTheScreen = &Prop("gunshipHover", kHover);
    gunship->timeToReachEnd = 3;
    gunship->bulletPrefeb = Templates::Find(resource::kGunshipShell);
    gunship->spawnPosition = &Prop("gunshipLauncher", {25, 7, 30}, &hull);
    gunship->enableLookAt = true;
    gunship->delayInShooting = 1.5f;
    gunship->bazookaDelayInReachingEndPosition = 1;
    // The shells' end points lie at x -4, 0 and 4, all at z 8, between the camera at z 0 and the
    // gunship at z 30.
    for (int i = 0; i < 3; ++i)
        gunship->endPositions.push_back(
            &Prop("shellPoint" + std::to_string(i), {-4 + 4 * static_cast<float>(i), 0, 8}));
    gunship->hitEffect = &Effect("shellHit", {0, 0, 8}, 0.5f);
    gunship->bazookaFireAudio = &Sound("gunshipLaunch", resource::kExplosionClip, &hull);
    gunship->bazookaExplosion = &Sound("gunshipExplosion", resource::kExplosionClip, &hull);
    gunship->smokeHelicopter = &Effect("gunshipSmoke", {25, 8, 30}, 1, &hull);
    gunship->smokeHelicopter->looping = true;
    gunship->smokeHelicopter->playOnActivate = true;
    gunship->firParticle.push_back(&Effect("gunshipFire", {25, 8, 30}, 3, &hull));
    for (const char* seat : {"gunshipPilot", "gunshipGunner"})
        gunship->objectToTurnOff.push_back(&Soldier(seat, {25, 8.5f, 30}, &hull));
    for (int i = 0; i < 3; ++i) {
        GameObject& piece = Shown("gunshipPiece" + std::to_string(i), {24 + static_cast<float>(i), 8, 30},
                                  {"GunshipPart"}, &hull)
                                .Owner();
        // Until the break-up the pieces have to ride along with the hull, so their colliders are
        // off and their bodies are kinematic and without gravity.
        piece.Add<BoxCollider>()->SetEnabled(false);
        auto* body = piece.Add<Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        gunship->listObChildren.push_back(body);
    }
    return *gunship;
}

}  // namespace

void BuildGunship() {
    const LevelFrame level = BuildLevelFrame({.cameras = {{{0, kEyeHeight, 0}, kHover}}});
    Prop("gunshipValley", {0, 0, 20});
    PlayerShooting& gun = GunOnRig(level, {.guntype = Guntype::Riffle});
    gun.totalTargetsToShoot = 1;
    gun.totalBulletToShoot = kShots;
    gun.gunDelay = 0.5f;
    gun.turnOffBulletFromPanel = true;
    gun.buletSprite = "RifleRound";
    BuildBulletPanel(level.hud, kShots);
    BazookaHelicopterMovement& gunship = Gunship();
    Backstop({0, 12, 50}, {80, 40, 1});
    UIManager& hud = level.hud;
    gun.successEvent.Add(&hud, [&hud] { hud.ShowTutorial(true, "Gunship down!"); });
    // The handler captures the scene objects themselves, not the local level frame, which is gone
    // by the time the event fires.
    level.start.EndEvents.Add(&gunship, [&gunship, &hud] {
        gunship.MoveInsideTheScreen();
        hud.ShowTutorial(true, "Gunship inbound: shoot it down");
    });
}

}  // namespace drillmoor
